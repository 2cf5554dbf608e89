#pragma once

#include <QString>
#include <optional>

// The opacities of the outline and the fill.
enum class BatteryStyle { normal, inverted, black };

// The outline strokes of the second-generation glyphs, thinnest first. The raw value names the
// outline image.
enum class VertBatt2BorderThickness { min, mid };
enum class HorzBatt2BorderThickness { min, mid, max };

struct LayerOpacities {
    double outline;
    double fill;
};

LayerOpacities opacities(BatteryStyle style);

QString rawValue(VertBatt2BorderThickness thickness);
QString rawValue(HorzBatt2BorderThickness thickness);
std::optional<VertBatt2BorderThickness> vertBatt2BorderThicknessFromRawValue(const QString& text);
std::optional<HorzBatt2BorderThickness> horzBatt2BorderThicknessFromRawValue(const QString& text);
