/*
 * Maps the glyph options to drawing values and to the texts that identify them, and back again.
 */
#include "BatteryGlyphOptions.h"

// Normal makes the fill stronger than the outline, inverted swaps the two numbers, and black draws
// both equally strong.
LayerOpacities opacities(BatteryStyle style) {
    switch (style) {
    case BatteryStyle::normal:
        return {0.5, 0.875};
    case BatteryStyle::inverted:
        return {0.875, 0.5};
    case BatteryStyle::black:
        return {0.875, 0.875};
    }
    // Reaching this is undefined behaviour, so a new style needs a case above and a number must
    // not be cast to a style unchecked.
    Q_UNREACHABLE();
}

QString rawValue(VertBatt2BorderThickness thickness) {
    switch (thickness) {
    case VertBatt2BorderThickness::min:
        return QStringLiteral("vertBatt2Border.100");
    case VertBatt2BorderThickness::mid:
        return QStringLiteral("vertBatt2Border.125");
    }
    Q_UNREACHABLE();
}

QString rawValue(HorzBatt2BorderThickness thickness) {
    switch (thickness) {
    case HorzBatt2BorderThickness::min:
        return QStringLiteral("horzBatt2Border.100");
    case HorzBatt2BorderThickness::mid:
        return QStringLiteral("horzBatt2Border.125");
    case HorzBatt2BorderThickness::max:
        return QStringLiteral("horzBatt2Border.150");
    }
    Q_UNREACHABLE();
}

// Searches by comparing with rawValue(), so each text is spelled in one place. A new thickness
// must join the list here, or its own text would give nullopt.
std::optional<VertBatt2BorderThickness> vertBatt2BorderThicknessFromRawValue(const QString& text) {
    for (const auto thickness : {VertBatt2BorderThickness::min, VertBatt2BorderThickness::mid}) {
        if (rawValue(thickness) == text) {
            return thickness;
        }
    }
    return std::nullopt;
}

// For example, horzBatt2Border.125 gives mid, and a text that matches none gives nullopt.
std::optional<HorzBatt2BorderThickness> horzBatt2BorderThicknessFromRawValue(const QString& text) {
    for (const auto thickness : {HorzBatt2BorderThickness::min, HorzBatt2BorderThickness::mid,
                                 HorzBatt2BorderThickness::max}) {
        if (rawValue(thickness) == text) {
            return thickness;
        }
    }
    return std::nullopt;
}
