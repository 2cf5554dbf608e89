/*
 * Supplies the outline, fill size and opacities of one upright battery to the two-layer glyph,
 * which does all the drawing.
 */
#pragma once

#include "PlainBatteryGlyph.h"

// The first-generation upright battery: a 6 point wide fill rising with the charge.
class VertBattery1View : public PlainBatteryGlyph {
public:
    // At 50 percent the fill is 6 high, at 100 percent 12; the offset raises it by 2.
    VertBattery1View(double percent, std::optional<QColor> borderColor = std::nullopt,
                     std::optional<QColor> insideColor = std::nullopt)
        : PlainBatteryGlyph(percent,
                            {QStringLiteral(":/images/vertBatt1Border.svg"),
                             Alignment::bottomCentre, QSizeF(6, percent * 12 / 100), QPointF(0, -2),
                             opacities(BatteryStyle::normal)},
                            borderColor, insideColor) {}
};
