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
    return QString::fromLatin1(KEY_NAMES.at(static_cast<std::size_t>(key)));
}
