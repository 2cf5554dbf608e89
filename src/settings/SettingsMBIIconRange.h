#pragma once

#include "Icon.h"

#include <vector>

// The icons from first to last in declaration order, for the rows of the pickers.
inline std::vector<Icon> iconRange(Icon first, Icon last) {
    std::vector<Icon> icons;
    for (int index = static_cast<int>(first); index <= static_cast<int>(last); ++index) {
        icons.push_back(static_cast<Icon>(index));
    }
    return icons;
}
