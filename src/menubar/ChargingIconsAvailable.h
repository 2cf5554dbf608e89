#pragma once

#include "Icon.h"

#include <vector>

// The icons offered while charging, in the order the icon picker shows them; the first is the
// state's default.
class ChargingIconsAvailable {
public:
    static const ChargingIconsAvailable& shared();

    const std::vector<Icon> list;
};
