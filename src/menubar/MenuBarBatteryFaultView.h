#pragma once

#include "BatteryTypes.h"
#include "DrawableStack.h"

// Shown in the icon's place when there is no smart battery: the first-generation battery with a
// cross over it.
class MenuBarBatteryFaultView : public DrawableStack {
public:
    static constexpr double BATTERY_OPACITY = 0.875;

    MenuBarBatteryFaultView(double charge, BatteryChargingStatus status);
};
