#pragma once

#include "BatteryFlow.h"
#include "BatteryRateHistory.h"
#include "RegistryProperty.h"
#include "SysfsPowerSupplies.h"
#include "UsbVendorNames.h"

#include <QElapsedTimer>
#include <QHash>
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

    // A smart-battery property of the current reading, and the way the batteries' charge goes in
    // that reading.
    struct Property {
        std::optional<RegistryProperty> value;
        BatteryDirection direction = BatteryDirection::idle;
    };

    Reading current();
    // Each property is worked out once per reading: a tick asks for a dozen, some several times.
    Property property(const QString& name);
    UsbVendorNames& vendors() { return *vendors_; }

private:
    // Takes a fresh reading once the last one is too old. The mutex is held.
    void refresh();

    SysfsPowerSupplies supplies_;
    std::shared_ptr<UsbVendorNames> vendors_;
    std::chrono::milliseconds readingLifetime_;
    QMutex mutex_;
    QElapsedTimer clock_;
    std::optional<std::chrono::milliseconds> readAt_;
    Reading reading_;
    BatteryDirection direction_ = BatteryDirection::idle;
    // The properties worked out so far, each with the number of the reading it comes from: kept
    // from one reading to the next, so that a tick's asking allocates nothing.
    struct KeptProperty {
        quint64 reading = 0;
        std::optional<RegistryProperty> value;
    };
    quint64 readings_ = 0;
    QHash<QString, KeptProperty> properties_;
    BatteryRateHistory history_;
};
