#pragma once

// The fixed lengths of the status item's layouts, in points.
namespace MenuBarLayout {
// A flexible spacer's minimum length; with the rows' negative spacings the visible gap between
// text and icon is 4 points (2 in the two-line layout with an icon).
inline constexpr double SPACER_MINIMUM = 8;
inline constexpr double CHARGE_SPACING = 1;
// Keeps the two 9 point lines within the height of a panel.
inline constexpr double TWO_LINE_SPACING = 0;
inline constexpr double TEXT_ICON_SPACING = -2;
inline constexpr double TWO_LINE_ICON_SPACING = -1;
} // namespace MenuBarLayout
