#pragma once

#include "BoltedBatteryGlyph.h"
#include "HorzBattery2View.h"

// The bolt and its mask sit a little right of and above the centre, over the fill's interior.
class HorzBattery2WithBoltView : public BoltedBatteryGlyph {
public:
    HorzBattery2WithBoltView(double percent, BatteryStyle style)
        : BoltedBatteryGlyph(
              std::make_unique<HorzBattery2View>(percent, style, HorzBatt2BorderThickness::mid),
              QPointF(1.0, -0.5)) {}
};
