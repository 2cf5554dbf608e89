#pragma once

#include "PellumExport.h"

#include <QMetaType>
#include <QString>
#include <optional>

// Who sets the battery's charge limit: nobody (the battery offers none), the kernel's attribute
// files (through Pellum's privileged helper), or UPower, which applies limits of its own choosing
// (the system's hardware database) when asked to.
enum class ChargeLimitAuthority { none, kernel, upower };

// A battery's charge limit as the system reports it now.
struct PELLUM_EXPORT ChargeLimitState {
    ChargeLimitAuthority authority = ChargeLimitAuthority::none;
    // The power supply's name (BAT0); empty without a battery.
    QString battery;
    // Charging begins below the start and stops at the end, in percent.
    std::optional<int> start;
    std::optional<int> end;
    // The battery has a start of its own (asus-wmi's has an end only).
    bool hasStart = false;
    // The charge behaviour in force (auto, inhibit-charge…), where the driver reports one.
    QString behaviour;
    // UPower only: whether it applies its limits now.
    bool enabled = false;

    bool supported() const { return authority != ChargeLimitAuthority::none; }
    // A limit below a full charge holds the battery now.
    bool limiting() const;
    bool operator==(const ChargeLimitState&) const = default;
};

// What Pellum asks of the system: a limit (the end, and a start where the battery has one), or
// no limit at all.
struct ChargeLimitRequest {
    bool limit = true;
    int end = 100;
    std::optional<int> start;
    bool operator==(const ChargeLimitRequest&) const = default;
};

// How a request ended: done with what the firmware kept, or refused with a sentence for the user.
struct ChargeLimitOutcome {
    bool done = false;
    QString message;
    // What the firmware kept, where it was read back.
    std::optional<int> start;
    std::optional<int> end;
};

Q_DECLARE_METATYPE(ChargeLimitOutcome)
