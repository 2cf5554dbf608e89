/*
 * Turns a series of battery readings into at most one event each. A reading first gets its level,
 * then may rearm earlier warnings, and is announced only if its level is above the last one
 * announced. The comparisons rely on the enum's order from none up to action.
 */
#include "BatteryWarningTracker.h"

BatteryWarningLevel BatteryWarningTracker::levelOf(const Reading& reading) {
    if (reading.systemLevel) {
        return *reading.systemLevel;
    }
    if (reading.powerSource != PowerSource::battery || !reading.charge) {
        return BatteryWarningLevel::none;
    }
    if (*reading.charge <= reading.criticalLevel) {
        return BatteryWarningLevel::critical;
    }
    return *reading.charge <= reading.lowLevel ? BatteryWarningLevel::low
                                               : BatteryWarningLevel::none;
}

// Rearming critical alone steps the announced level back to low, so the low warning is not
// repeated.
void BatteryWarningTracker::rearm(BatteryWarningLevel level) {
    if (level <= BatteryWarningLevel::low) {
        lowMark_.reset();
        announced_ = BatteryWarningLevel::none;
    } else if (announced_ > BatteryWarningLevel::low) {
        announced_ = BatteryWarningLevel::low;
    }
    criticalMark_.reset();
}

BatteryWarningTracker::Event BatteryWarningTracker::update(const Reading& reading) {
    level_ = levelOf(reading);
    const bool warning = announced_ != BatteryWarningLevel::none;
    if (reading.powerSource == PowerSource::external) {
        rearm(BatteryWarningLevel::low);
        return warning ? Event::ended : Event::none;
    }
    if (reading.charge) {
        // With a low level of 20 the mark is 20: a charge of 22 changes nothing, 23 ends the
        // warning.
        const auto risenAbove = [&](BatteryWarningLevel level, const std::optional<qint64>& mark) {
            return level_ < level && mark && *reading.charge >= *mark + REARM_POINTS;
        };
        if (risenAbove(BatteryWarningLevel::low, lowMark_)) {
            rearm(BatteryWarningLevel::low);
            return warning ? Event::ended : Event::none;
        }
        if (risenAbove(BatteryWarningLevel::critical, criticalMark_)) {
            rearm(BatteryWarningLevel::critical);
        }
    }

    const BatteryWarningLevel due =
        level_ == BatteryWarningLevel::action ? BatteryWarningLevel::critical : level_;
    if (due <= announced_) {
        return Event::none;
    }
    const auto mark = [&](qint64 userLevel) {
        return reading.systemLevel ? reading.charge : std::optional(userLevel);
    };
    // Also set when the first warning is already critical, so that a later rise can end it.
    if (!lowMark_) {
        lowMark_ = mark(reading.lowLevel);
    }
    if (due == BatteryWarningLevel::critical) {
        criticalMark_ = mark(reading.criticalLevel);
    }
    announced_ = due;
    return due == BatteryWarningLevel::critical ? Event::critical : Event::low;
}
