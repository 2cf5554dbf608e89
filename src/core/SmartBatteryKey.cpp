#include "SmartBatteryKey.h"

#include <array>

namespace {
constexpr std::array<const char*, SMART_BATTERY_KEY_COUNT> KEY_NAMES = {
    "ExternalConnected",
    "IsCharging",
    "FullyCharged",
    "AppleRawCurrentCapacity",
    "AppleRawMaxCapacity",
    "CurrentCapacity",
    "CycleCount",
    "DesignCapacity",
    "DesignCycleCount9C",
    "MaxCapacity",
    "Temperature",
    "TemperatureinC",
    "TemperatureInF",
    "TimeRemaining",
    "TimeRemainingInHs",
    "TimeRemainingInM",
    "AvgTimeToEmpty",
    "AvgTimeToFull",
    "Charge",
    "Serial",
    "Watts",
    "Name",
    "Manufacturer",
    "Current",
    "AdapterVoltage",
};
} // namespace

QString keyName(SmartBatteryKey key) {
    // Made once: every tick asks for a dozen names.
    static const std::array<QString, SMART_BATTERY_KEY_COUNT> names = [] {
        std::array<QString, SMART_BATTERY_KEY_COUNT> made;
        for (std::size_t index = 0; index < made.size(); ++index) {
            made[index] = QString::fromLatin1(KEY_NAMES[index]);
        }
        return made;
    }();
    return names.at(static_cast<std::size_t>(key));
}
