#pragma once

#include <QString>

// The named values of the smart-battery service. Directly read keys are named after the service's
// own property; the derived ones (temperatures in degrees, the remaining time split into hours and
// minutes, the charge percentage) are never sent to the service.
enum class SmartBatteryKey {
    externalConnected,
    isCharging,
    fullyCharged,
    appleRawCurrentCapacity,
    appleRawMaxCapacity,
    currentCapacity,
    cycleCount,
    designCapacity,
    designCycleCount9C,
    maxCapacity,
    temperature,
    temperatureInC,
    temperatureInF,
    timeRemaining,
    timeRemainingInHs,
    timeRemainingInM,
    avgTimeToEmpty,
    avgTimeToFull,
    charge,
    serial,
    watts,
    name,
    manufacturer,
    current,
    adapterVoltage,
    // The batteries' power in mW: positive while they charge, negative while they discharge.
    batteryPower,
    // The batteries' full capacity over their design capacity in percent, rounded down, as the
    // driver's own units give it (not through the rounded mAh figures).
    maximumCapacityPercent,
};

inline constexpr int SMART_BATTERY_KEY_COUNT = 27;

QString keyName(SmartBatteryKey key);
