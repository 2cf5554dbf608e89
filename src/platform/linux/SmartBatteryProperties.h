#pragma once

#include "BatteryFlow.h"
#include "RegistryProperty.h"
#include "SysfsPowerSupplies.h"

#include <optional>

class UsbVendorNames;

// The smart-battery properties of one power_supply reading, in the units the battery reader
// expects: several batteries are summed, with percentages taken from the sums; values that the
// kernel does not report are absent, never invented.
class SmartBatteryProperties {
public:
    // averageRate, in the unit of flow(), stands in for the rate the batteries report now.
    SmartBatteryProperties(const PowerSupplySnapshot& snapshot, UsbVendorNames& vendors,
                           std::optional<double> averageRate = std::nullopt);

    std::optional<RegistryProperty> property(const QString& name) const;

    std::optional<bool> externalConnected() const;
    std::optional<bool> isCharging() const;
    std::optional<bool> fullyCharged() const;
    std::optional<qint64> currentCapacity() const;
    std::optional<qint64> maxCapacity() const;
    std::optional<qint64> rawCurrentCapacity() const;
    std::optional<qint64> rawMaxCapacity() const;
    std::optional<qint64> designCapacity() const;
    std::optional<qint64> cycleCount() const;
    std::optional<qint64> temperature() const;
    // Minutes: the driver's own time, else the amount over the rate; absent while idle or while
    // no rate is known.
    std::optional<qint64> timeRemaining() const;
    BatteryDirection direction() const;
    // The batteries' summed rate in mW, signed by the direction (0 while idle); absent while no
    // battery reports a rate.
    std::optional<qint64> batteryPower() const;
    // As the power report has it, from the driver's own units.
    std::optional<qint64> maximumCapacityPercent() const;
    // The charge of all batteries together, in percent, unrounded.
    std::optional<double> summedPercentage() const;
    // The batteries' amounts and rate; with several batteries in mWh and mW.
    std::optional<BatteryFlow> flow() const;
    std::optional<qint64> averageTimeToEmpty() const;
    std::optional<qint64> averageTimeToFull() const;
    std::optional<QString> serial() const;
    // Only while an adapter is online.
    std::optional<RegistryDictionary> adapterDetails() const;

private:
    std::optional<bool> batteryFullyCharged(const PowerSupplyReading& battery,
                                            std::optional<bool> external) const;
    std::optional<std::pair<qint64, qint64>> capacities() const;

    const PowerSupplySnapshot& snapshot_;
    UsbVendorNames& vendors_;
    std::optional<double> averageRate_;
};
