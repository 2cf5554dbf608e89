#pragma once

#include "PowerSourceSnapshot.h"
#include "SourceLogLine.h"

#include <memory>

// What the power-source reader logs about the service. The defaults are the lines of the
// IOPowerSources interface, which a macOS source keeps.
struct PowerSourceLogLines {
    SourceLogLine noSnapshot{LogLevel::error, "IOPSCopyPowerSourcesInfo returned NULL"};
    SourceLogLine noList{LogLevel::error, "IOPSCopyPowerSourcesList returned NULL"};
    SourceLogLine emptyList{LogLevel::error,
                            "IOPSCopyPowerSourcesList returned an empty array of power sources"};
    SourceLogLine noDescription{LogLevel::error, "IOPSGetPowerSourceDescription returned NULL"};
    SourceLogLine connected{LogLevel::info, "Connection to IOPowerSources successful"};
};

// The operating system's power-source service, behind which the OS adapters (and test fakes) sit.
class PowerSourceListing {
public:
    virtual ~PowerSourceListing() = default;

    // A fresh snapshot of all power sources, or nothing when the service cannot be reached.
    virtual std::unique_ptr<PowerSourceSnapshot> snapshot() = 0;
    // How the log names the service that gave the last snapshot, and its states.
    virtual PowerSourceLogLines logLines() const { return {}; }
};
