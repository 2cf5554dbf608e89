#pragma once

#include "BatteryFlow.h"

#include <QList>
#include <chrono>
#include <optional>

// The batteries' rate over the last minute of readings, so that a time computed from it does not
// jump with every tick. Readings in another direction or unit start the history afresh: a rate of
// charge says nothing about the rate of discharge.
class BatteryRateHistory {
public:
    static constexpr std::chrono::milliseconds SPAN{60'000};
    // Twelve ticks make a minute; this leaves room for readings between ticks.
    static constexpr qsizetype MAX_SAMPLES = 120;

    // A reading at the given time (of a monotonic clock); a rate of 0 or less adds nothing.
    void add(std::chrono::milliseconds at, BatteryDirection direction, BatteryFlow::Unit unit,
             double rate);
    // The mean of the rates within the span before the latest reading; absent when none is known.
    std::optional<double> average() const;

private:
    struct Sample {
        std::chrono::milliseconds at;
        double rate;
    };

    std::optional<BatteryDirection> direction_;
    std::optional<BatteryFlow::Unit> unit_;
    QList<Sample> samples_;
};
