#pragma once

#include "BatteryTypes.h"
#include "BatteryWarningLevel.h"

#include <QtGlobal>
#include <optional>

// Decides when the battery's warnings are due. The level is the system's where its power service
// decides one (so that Pellum and the system never disagree), otherwise the charge against the
// user's two levels while the computer runs on its battery.
//
// Each level is announced once per discharge: not again until the computer is on external power,
// or until the level has passed and the charge has risen REARM_POINTS above it, so that a charge
// that wavers at the boundary does not warn on every reading. The action level is announced as
// critical: the critical warning already says what the system will do.
class BatteryWarningTracker {
public:
    static constexpr qint64 REARM_POINTS = 3;

    struct Reading {
        std::optional<qint64> charge;
        PowerSource powerSource = PowerSource::unknown;
        // The system's level; absent where no system service decides one.
        std::optional<BatteryWarningLevel> systemLevel;
        // The user's levels in percent, for when the system decides none.
        qint64 lowLevel = 20;
        qint64 criticalLevel = 5;
    };

    // What the user is to be told after a reading.
    enum class Event {
        none,
        // The low or the critical warning is due.
        low,
        critical,
        // The warning is over: the computer is on external power, or charged again.
        ended,
    };

    // The level a reading is at, whatever was announced before.
    static BatteryWarningLevel levelOf(const Reading& reading);

    Event update(const Reading& reading);

    // The level of the last reading.
    BatteryWarningLevel level() const { return level_; }
    // The highest level announced in this discharge: none, low or critical. A warning is on while
    // it is not none.
    BatteryWarningLevel announced() const { return announced_; }

private:
    // Lets the levels from `level` up be announced again.
    void rearm(BatteryWarningLevel level);

    BatteryWarningLevel level_ = BatteryWarningLevel::none;
    BatteryWarningLevel announced_ = BatteryWarningLevel::none;
    // Where each announced level was met: the user's level, or the charge at which the system's
    // level was first read (its own boundary may be a time, not a charge). Absent when unknown.
    std::optional<qint64> lowMark_;
    std::optional<qint64> criticalMark_;
};
