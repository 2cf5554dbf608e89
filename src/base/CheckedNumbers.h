#pragma once

#include <QtGlobal>
#include <cmath>
#include <optional>

// Arithmetic on numbers that come from outside (kernel attributes, D-Bus peers): a result that
// does not fit is absent, never undefined behaviour or a wrapped-around value.
namespace CheckedNumbers {

// 2^63: the first value past the signed 64-bit range.
inline constexpr double INTEGER_RANGE_LIMIT = 9223372036854775808.0;

// The value rounded to the nearest integer, or toward minus infinity.
inline std::optional<qint64> rounded(double value) {
    const double nearest = std::round(value);
    if (!(nearest < INTEGER_RANGE_LIMIT) || !(nearest >= -INTEGER_RANGE_LIMIT)) {
        return std::nullopt;
    }
    return qint64(nearest);
}

inline std::optional<qint64> floored(double value) {
    const double down = std::floor(value);
    if (!(down < INTEGER_RANGE_LIMIT) || !(down >= -INTEGER_RANGE_LIMIT)) {
        return std::nullopt;
    }
    return qint64(down);
}

inline std::optional<qint64> sum(qint64 a, qint64 b) {
    qint64 result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return std::nullopt;
    }
    return result;
}

inline std::optional<qint64> product(qint64 a, qint64 b) {
    qint64 result = 0;
    if (__builtin_mul_overflow(a, b, &result)) {
        return std::nullopt;
    }
    return result;
}

} // namespace CheckedNumbers
