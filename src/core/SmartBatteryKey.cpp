#include "SmartBatteryKey.h"

#include <array>

QString keyName(SmartBatteryKey key) {
    // Literals: a copy of one shares its static text without touching a reference count, which
    // matters to a tick that asks for a dozen names after seconds of idling (each count would be
    // a cache miss of its own).
    static const std::array<QString, SMART_BATTERY_KEY_COUNT> names = {
        QStringLiteral("ExternalConnected"),
        QStringLiteral("IsCharging"),
        QStringLiteral("FullyCharged"),
        QStringLiteral("AppleRawCurrentCapacity"),
        QStringLiteral("AppleRawMaxCapacity"),
        QStringLiteral("CurrentCapacity"),
        QStringLiteral("CycleCount"),
        QStringLiteral("DesignCapacity"),
        QStringLiteral("DesignCycleCount9C"),
        QStringLiteral("MaxCapacity"),
        QStringLiteral("Temperature"),
        QStringLiteral("TemperatureinC"),
        QStringLiteral("TemperatureInF"),
        QStringLiteral("TimeRemaining"),
        QStringLiteral("TimeRemainingInHs"),
        QStringLiteral("TimeRemainingInM"),
        QStringLiteral("AvgTimeToEmpty"),
        QStringLiteral("AvgTimeToFull"),
        QStringLiteral("Charge"),
        QStringLiteral("Serial"),
        QStringLiteral("Watts"),
        QStringLiteral("Name"),
        QStringLiteral("Manufacturer"),
        QStringLiteral("Current"),
        QStringLiteral("AdapterVoltage"),
        QStringLiteral("BatteryPower"),
        QStringLiteral("MaximumCapacityPercent"),
    };
    return names.at(static_cast<std::size_t>(key));
}
