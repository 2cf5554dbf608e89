/*
 * Answers property requests for a battery service from the readings of the kernel's power_supply
 * class. matchingService() gives out a fixed handle while a battery is present, and property()
 * accepts only that handle. The values come from readings_, which may be shared with other
 * holders; a missing TimeRemaining alone is put to the daemonMinutes_ callback.
 */
#include "SysfsSmartBatterySource.h"

#include "BatteryDataFromIOService.h"

// Leaves daemonMinutes_ empty, so a TimeRemaining that the readings lack stays absent.
SysfsSmartBatterySource::SysfsSmartBatterySource(SysfsPowerSupplies supplies,
                                                 std::shared_ptr<UsbVendorNames> vendors,
                                                 std::chrono::milliseconds readingLifetime)
    : readings_(std::make_shared<SysfsBatteryReadings>(std::move(supplies), std::move(vendors),
                                                       readingLifetime)) {}

SysfsSmartBatterySource::SysfsSmartBatterySource(std::shared_ptr<SysfsBatteryReadings> readings,
                                                 DaemonMinutes daemonMinutes)
    : readings_(std::move(readings))
    , daemonMinutes_(std::move(daemonMinutes)) {}

quint32 SysfsSmartBatterySource::matchingService(const QString& serviceName) {
    if (serviceName != QLatin1String(BatteryDataFromIOService::IOSERVICE_BATTERY)) {
        return 0;
    }
    // 0 stands for no service, so SERVICE_HANDLE must stay nonzero.
    return readings_->current().snapshot.batteries.isEmpty() ? 0 : SERVICE_HANDLE;
}

std::optional<RegistryProperty> SysfsSmartBatterySource::property(quint32 service,
                                                                  const QString& name) {
    if (service != SERVICE_HANDLE) {
        return std::nullopt;
    }
    auto [value, way] = readings_->property(name);
    if (!value && daemonMinutes_ && name == QLatin1String("TimeRemaining")) {
        // Asked only from the tick, never from the health refresh's worker thread.
        if (way != BatteryDirection::idle) {
            // The callback knows only charging or not, which is why an idle battery is filtered
            // out first; when it has no minutes either, value stays empty.
            if (const auto minutes = daemonMinutes_(way == BatteryDirection::charging)) {
                value = RegistryProperty(*minutes);
            }
        }
    }
    return value;
}

// A machine without a battery (a desktop, a virtual machine) is a state, not a fault.
SmartBatteryLogLines SysfsSmartBatterySource::logLines() const {
    return {{LogLevel::info, "Reading the battery from the power_supply class"},
            {LogLevel::info, "No battery in the power_supply class"},
            {LogLevel::error, "Unable to stop reading the power_supply class"},
            {LogLevel::info, "Stopped reading the power_supply class"}};
}

int SysfsSmartBatterySource::release(quint32 service) {
    // The handle is a constant that owns nothing, so there is nothing to free: 0 reports success,
    // 1 a handle not given out here.
    return service == SERVICE_HANDLE ? 0 : 1;
}
