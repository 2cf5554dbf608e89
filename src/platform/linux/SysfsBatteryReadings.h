#pragma once

#include "BatteryRateHistory.h"
#include "SysfsPowerSupplies.h"
#include "UsbVendorNames.h"

#include <QElapsedTimer>
#include <QMutex>
#include <chrono>
#include <memory>
#include <optional>

// The power_supply class as the battery sources read it: one reading is kept for a fraction of a
// second, so that the dozen properties of one tick come from one reading and agree, and each fresh
// reading adds the batteries' rate to a history of the last minute. Shared by the smart-battery
// source and the power-source reader's own description of the battery; safe across threads.
class SysfsBatteryReadings {
public:
    static constexpr std::chrono::milliseconds DEFAULT_READING_LIFETIME{100};

    struct Reading {
        PowerSupplySnapshot snapshot;
        // The rate averaged over the last minute, in the unit of the reading's flow.
        std::optional<double> averageRate;
    };

    explicit SysfsBatteryReadings(
        SysfsPowerSupplies supplies = SysfsPowerSupplies(),
        std::shared_ptr<UsbVendorNames> vendors = std::make_shared<UsbVendorNames>(),
        std::chrono::milliseconds readingLifetime = DEFAULT_READING_LIFETIME);

    Reading current();
    UsbVendorNames& vendors() { return *vendors_; }

private:
    SysfsPowerSupplies supplies_;
    std::shared_ptr<UsbVendorNames> vendors_;
    std::chrono::milliseconds readingLifetime_;
    QMutex mutex_;
    QElapsedTimer clock_;
    std::optional<std::chrono::milliseconds> readAt_;
    Reading reading_;
    BatteryRateHistory history_;
};
