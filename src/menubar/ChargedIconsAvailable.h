#pragma once

#include "Icon.h"

#include <vector>

// The icons offered while charged, in the order the icon picker shows them; the first is the
// state's default.
class ChargedIconsAvailable {
public:
    static const ChargedIconsAvailable& shared();

    const std::vector<Icon> list;
};
