#pragma once

#include "PlainBatteryGlyph.h"

// The first-generation lying battery: an 8 point high fill growing to the right with the charge.
class HorzBattery1View : public PlainBatteryGlyph {
public:
    HorzBattery1View(double percent, std::optional<QColor> borderColor = std::nullopt,
                     std::optional<QColor> insideColor = std::nullopt)
        : PlainBatteryGlyph(percent,
                            {QStringLiteral(":/images/horzBatt1Border.svg"),
                             Alignment::leadingCentre, QSizeF(percent * 18 / 100, 8), QPointF(2, 0),
                             opacities(BatteryStyle::normal)},
                            borderColor, insideColor) {}
};
