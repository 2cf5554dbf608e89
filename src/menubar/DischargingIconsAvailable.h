#pragma once

#include "Icon.h"

#include <vector>

// The icons offered while discharging, in the order the icon picker shows them; the first is the
// state's default.
class DischargingIconsAvailable {
public:
    static const DischargingIconsAvailable& shared();

    const std::vector<Icon> list;
};
