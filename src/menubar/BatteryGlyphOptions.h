#pragma once

#include "PellumExport.h"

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

PELLUM_EXPORT LayerOpacities opacities(BatteryStyle style);

PELLUM_EXPORT QString rawValue(VertBatt2BorderThickness thickness);
PELLUM_EXPORT QString rawValue(HorzBatt2BorderThickness thickness);
PELLUM_EXPORT std::optional<VertBatt2BorderThickness>
vertBatt2BorderThicknessFromRawValue(const QString& text);
PELLUM_EXPORT std::optional<HorzBatt2BorderThickness>
horzBatt2BorderThicknessFromRawValue(const QString& text);
