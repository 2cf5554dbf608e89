#include "BatteryTime.h"

#include <cmath>

namespace {
// 2^63 as a float: the first value that no longer fits a signed 64-bit integer.
constexpr float INTEGER_RANGE_LIMIT = 9223372036854775808.0f;

bool fitsInteger(float value) {
    return std::isfinite(value) && value > -INTEGER_RANGE_LIMIT && value < INTEGER_RANGE_LIMIT;
}
} // namespace

BatteryTime timeFromHours(std::optional<float> hours) {
    if (!hours) {
        return {};
    }
    const float totalMinutes = *hours * 60.0f;
    if (!fitsInteger(*hours) || !fitsInteger(totalMinutes)) {
        return {};
    }
    // The cast truncates toward zero and % keeps the dividend's sign, as the time rule wants.
    return {qint64(*hours), qint64(totalMinutes) % 60};
}
