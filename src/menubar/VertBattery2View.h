/*
 * Supplies an upright battery's outline, fill and opacities to the two-layer glyph, with the style
 * and border thickness chosen by the caller.
 */
#pragma once

#include "PlainBatteryGlyph.h"

// The second-generation upright battery; both thicknesses share one fill geometry.
class VertBattery2View : public PlainBatteryGlyph {
public:
    // The border's raw value is the file name of its outline, so each thickness needs an image
    // resource of that name.
    VertBattery2View(double percent, BatteryStyle style, VertBatt2BorderThickness border,
                     std::optional<QColor> borderColor = std::nullopt,
                     std::optional<QColor> insideColor = std::nullopt)
        : PlainBatteryGlyph(percent,
                            {QStringLiteral(":/images/%1.svg").arg(rawValue(border)),
                             Alignment::bottomCentre, QSizeF(6, percent * 12 / 100), QPointF(0, -2),
                             opacities(style)},
                            borderColor, insideColor)
        , style_(style)
        , border_(border) {}

    BatteryStyle style() const { return style_; }
    VertBatt2BorderThickness border() const { return border_; }

private:
    // Kept for reading back; the base class already holds the opacities derived from it.
    BatteryStyle style_;
    VertBatt2BorderThickness border_;
};
