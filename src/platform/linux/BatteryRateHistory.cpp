/*
 * Keeps a window of recent rates, oldest first, which add() maintains and average() weighs
 * equally; times must not run backwards, as expiry looks only at the front.
 */
#include "BatteryRateHistory.h"

void BatteryRateHistory::add(std::chrono::milliseconds at, BatteryDirection direction,
                             BatteryFlow::Unit unit, double rate) {
    if (direction != direction_ || unit != unit_) {
        direction_ = direction;
        unit_ = unit;
        samples_.clear();
    }
    // A reading at 60,000 ms drops one from 0 ms but keeps one from 1 ms; this happens even when
    // the new rate is not added.
    while (!samples_.isEmpty() && samples_.first().at <= at - SPAN) {
        samples_.removeFirst();
    }
    if (direction != BatteryDirection::idle && rate > 0) {
        samples_.append({at, rate});
        // Readings come once a tick; a reader that reads far more often keeps only the latest.
        if (samples_.size() > MAX_SAMPLES) {
            samples_.removeFirst();
        }
    }
}

std::optional<double> BatteryRateHistory::average() const {
    if (samples_.isEmpty()) {
        return std::nullopt;
    }
    double total = 0;
    for (const Sample& sample : samples_) {
        total += sample.rate;
    }
    return total / double(samples_.size());
}
