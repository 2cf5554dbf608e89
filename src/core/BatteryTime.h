#pragma once

#include <QtGlobal>
#include <optional>

// Whole hours plus the minutes beyond them; both absent when no time is known.
struct BatteryTime {
    std::optional<qint64> hours;
    std::optional<qint64> minutes;

    friend bool operator==(const BatteryTime&, const BatteryTime&) = default;
};

// Hours as a 32-bit float to hours and minutes, both truncated toward zero. A value that is not
// finite or whose minutes do not fit a 64-bit integer gives the absent time.
BatteryTime timeFromHours(std::optional<float> hours);
