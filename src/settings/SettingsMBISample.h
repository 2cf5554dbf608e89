#pragma once

#include "BatteryTypes.h"

#include <QString>
#include <optional>

// The fixed values the menu bar icon page shows for a charging state wherever it draws the status
// item's content: the icons of the choose buttons and pickers, and the previews. Any state other
// than discharging and charging counts as charged.
struct SettingsMBISample {
    double iconCharge;
    QString chargeText;
    // The charged state shows no time.
    std::optional<QString> timeText;
    QString caption;

    static SettingsMBISample of(BatteryChargingStatus status);
};
