/*
 * Pairs the first-generation lying battery, given no colours, with a bolt that is not shifted.
 */
#pragma once

#include "BoltedBatteryGlyph.h"
#include "HorzBattery1View.h"

class HorzBattery1WithBoltView : public BoltedBatteryGlyph {
public:
    explicit HorzBattery1WithBoltView(double percent)
        : BoltedBatteryGlyph(std::make_unique<HorzBattery1View>(percent), QPointF(0, 0)) {}
};
