#pragma once

#include "BatteryTypes.h"
#include "Icon.h"
#include "MenuBarItemSelectedItemView.h"

#include <optional>

// Everything that decides what the status item shows: the shown elements with their texts, the
// icon with the charge and state it is drawn for (and so its tint and colours). Two equal values
// give the same pictures, so an equal one needs no drawing and nothing sent.
struct MenuBarPicture {
    MenuBarElements elements;
    // The icon as drawn; absent when the layout shows none. Without a battery service the fault
    // form stands in for the selected icon (absent then).
    struct DrawnIcon {
        std::optional<Icon> selected;
        double charge = 0;
        BatteryChargingStatus status = BatteryChargingStatus::unknown;
        friend bool operator==(const DrawnIcon&, const DrawnIcon&) = default;
    };
    std::optional<DrawnIcon> icon;
    // The width rule looks at the state on every change of it, even one that shows alike.
    BatteryChargingStatus status = BatteryChargingStatus::unknown;

    friend bool operator==(const MenuBarPicture&, const MenuBarPicture&) = default;
};
