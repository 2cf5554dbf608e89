/*
 * Describes a lying battery to PlainBatteryGlyph: the border picks the image, percent and border
 * together give the fill's size, and the style gives the opacities.
 */
#pragma once

#include "PlainBatteryGlyph.h"
#include "SizeForBorder.h"

// The second-generation lying battery; the dashboard's power source card draws it in colours of
// its own.
class HorzBattery2View : public PlainBatteryGlyph {
public:
    // The base is built before the members, so its arguments come from the parameters and not from
    // style_ and border_, which are not yet set at that point.
    HorzBattery2View(double percent, BatteryStyle style, HorzBatt2BorderThickness border,
                     std::optional<QColor> borderColor = std::nullopt,
                     std::optional<QColor> insideColor = std::nullopt)
        : PlainBatteryGlyph(percent,
                            {QStringLiteral(":/images/%1.svg").arg(rawValue(border)),
                             Alignment::leadingCentre, SizeForBorder{percent, border}.size(),
                             SizeForBorder::offset(), opacities(style)},
                            borderColor, insideColor)
        , style_(style)
        , border_(border) {}

    BatteryStyle style() const { return style_; }
    HorzBatt2BorderThickness border() const { return border_; }

private:
    BatteryStyle style_;
    HorzBatt2BorderThickness border_;
};
