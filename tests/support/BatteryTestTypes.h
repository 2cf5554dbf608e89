/*
 * Lets data-driven tests carry battery values in their tables and print them as words when a
 * comparison fails. The metatype declarations serve the columns and the toString specializations
 * serve the failure messages, so a test includes this header before using either.
 */
#pragma once

// The battery model's types as QTest data columns, printed readably when a comparison fails.

#include "BatteryTime.h"
#include "BatteryTypes.h"

#include <QMetaType>
#include <QTest>
#include <optional>

using OptInt = std::optional<qint64>;
using OptFloat = std::optional<float>;
using OptBool = std::optional<bool>;
using OptText = std::optional<QString>;
// The aliases name the same types as the optionals they stand for, so a column may be declared
// with either spelling.
Q_DECLARE_METATYPE(OptInt)
Q_DECLARE_METATYPE(OptFloat)
Q_DECLARE_METATYPE(OptBool)
Q_DECLARE_METATYPE(OptText)
Q_DECLARE_METATYPE(BatteryChargingStatus)
Q_DECLARE_METATYPE(PowerSource)
Q_DECLARE_METATYPE(BatteryHealth)
Q_DECLARE_METATYPE(TimeQuality)
Q_DECLARE_METATYPE(BatteryLifespan)
Q_DECLARE_METATYPE(BatteryTime)

namespace QTest {
// QTest frees the returned text with delete[], hence the copy made by qstrdup. One hour with no
// minutes prints as "1 h absent min", which keeps a missing part distinct from 0.
template <> inline char* toString(const BatteryTime& time) {
    auto part = [](const std::optional<qint64>& value) {
        return value ? QByteArray::number(*value) : QByteArray("absent");
    };
    return qstrdup(part(time.hours) + " h " + part(time.minutes) + " min");
}
template <> inline char* toString(const BatteryChargingStatus& value) {
    // The case name goes on to another toString overload, which allocates the copy that QTest
    // later frees.
    return toString(caseName(value));
}
template <> inline char* toString(const PowerSource& value) {
    return toString(caseName(value));
}
template <> inline char* toString(const BatteryHealth& value) {
    return toString(caseName(value));
}
template <> inline char* toString(const TimeQuality& value) {
    return toString(caseName(value));
}
template <> inline char* toString(const BatteryLifespan& value) {
    return toString(caseName(value));
}
} // namespace QTest
