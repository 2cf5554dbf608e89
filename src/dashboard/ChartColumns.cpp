/*
 * Sorts samples into equal slices of time in a single pass, carrying the previous sample's time
 * and power source along to detect silences and plugging in. The pass relies on the samples being
 * oldest first. columnAt() and timeAt() convert between times and columns with the same
 * proportion, and charge() and watts() are ready-made value functions for the constructor.
 */
#include "ChartColumns.h"

#include <algorithm>
#include <cmath>

ChartColumns::ChartColumns(const QList<HistorySample>& samples, const Value& value, qint64 from,
                           qint64 to, int count)
    : from_(from)
    , to_(std::max(to, from + 1))
    , columns_(std::max(count, 0)) {
    if (columns_.isEmpty()) {
        return;
    }
    const qint64 span = to_ - from_;
    std::optional<qint64> previousTime;
    std::optional<bool> previousExternal;
    std::optional<qint64> previousValueTime;
    int previousValueColumn = -1;
    for (const HistorySample& sample : samples) {
        if (sample.time < from_ || sample.time >= to_) {
            continue;
        }
        // Multiplied before dividing to keep precision: in a day of 86400 s over 200 columns,
        // second 3600 gives 720000 / 86400 = 8. As the time is below to_, the index stays below
        // the column count.
        const int index = int((sample.time - from_) * qint64(columns_.size()) / span);
        Column& column = columns_[index];
        const bool gap = !previousTime || sample.time - *previousTime > GAP_S;
        if (sample.status == BatteryChargingStatus::charging ||
            sample.status == BatteryChargingStatus::finishingCharge) {
            column.charging = true;
        }
        // Plugged in: on external power after a sample on battery power, or after a silence
        // (the machine woke up on the adapter, or Pellum started on it) it is not.
        if (sample.externalPower == true && previousExternal == false && !gap) {
            column.pluggedIn = true;
        }
        // Updated before the value is looked at, so a sample without a value still counts as a
        // sign that the machine was awake.
        previousTime = sample.time;
        previousExternal = sample.externalPower;

        const std::optional<double> number = value(sample);
        // A NaN or infinity would spoil the column's low and high, so it is treated as no value.
        if (!number || !std::isfinite(*number)) {
            continue;
        }
        if (!column.hasValue()) {
            column.first = column.low = column.high = number;
            // Decided once, by the column's first value. Empty columns in between do not matter,
            // only the time does: 600 s after the previous value still joins, 601 s does not.
            column.joined = previousValueColumn >= 0 && previousValueColumn < index &&
                            sample.time - *previousValueTime <= GAP_S;
        }
        column.last = number;
        column.low = std::min(*column.low, *number);
        column.high = std::max(*column.high, *number);
        column.lastTime = sample.time;
        previousValueColumn = index;
        previousValueTime = sample.time;
    }
}

int ChartColumns::columnAt(qint64 time) const {
    if (time < from_ || time >= to_ || columns_.isEmpty()) {
        return -1;
    }
    return int((time - from_) * qint64(columns_.size()) / (to_ - from_));
}

qint64 ChartColumns::timeAt(int column) const {
    if (columns_.isEmpty()) {
        return from_;
    }
    // Passing count() gives to_, the end of the last column.
    return from_ + (to_ - from_) * qint64(column) / qint64(columns_.size());
}

std::optional<double> ChartColumns::highest() const {
    // Stays empty when no column has a value, which callers must tell apart from a highest value
    // of 0.
    std::optional<double> top;
    for (const Column& column : columns_) {
        if (column.high) {
            top = std::max(top.value_or(*column.high), *column.high);
        }
    }
    return top;
}

std::optional<double> ChartColumns::charge(const HistorySample& sample) {
    return sample.charge ? std::optional(double(*sample.charge)) : std::nullopt;
}

std::optional<double> ChartColumns::watts(const HistorySample& sample) {
    // The sign is dropped, so -12500 mW and 12500 mW both give 12.5 W.
    return sample.powerMilliwatts
               ? std::optional(std::abs(double(*sample.powerMilliwatts)) / 1000.0)
               : std::nullopt;
}
