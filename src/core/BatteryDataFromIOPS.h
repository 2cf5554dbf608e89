#pragma once

#include "PowerSourceListing.h"

#include <QVariantMap>
#include <memory>
#include <optional>

class Logger;

// Keeps the description of the internal battery among the system's power sources, for its time
// to empty and time to full. A failed refresh keeps the last good description.
class BatteryDataFromIOPS {
public:
    BatteryDataFromIOPS(std::unique_ptr<PowerSourceListing> listing, Logger& logger);

    // The internal battery's times in minutes, -1 while the system is still estimating; each
    // absent when unknown or not an integer.
    struct Times {
        std::optional<qint64> toEmpty;
        std::optional<qint64> toFull;
    };

    void refresh();
    // Refreshes once, then gives "Time to Empty" and "Time to Full Charge".
    Times times();

    const std::optional<QVariantMap>& batteryInfo() const { return batteryInfo_; }
    bool entryFlag() const { return entryFlag_; }

private:
    // Logs a failure when it starts, not again while the same failure goes on: without a
    // power-source service every tick fails the same way.
    void fail(const SourceLogLine& line);

    std::unique_ptr<PowerSourceListing> listing_;
    Logger& logger_;
    std::optional<QVariantMap> batteryInfo_;
    bool entryFlag_ = true;
    // The failure logged last, until a refresh gets through.
    const char* failure_ = nullptr;
};
