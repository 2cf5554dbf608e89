#pragma once

#include "SmartBatteryPropertySource.h"
#include "SysfsBatteryReadings.h"

#include <functional>
#include <memory>

// The smart-battery service on Linux: the batteries and adapters of the kernel's power_supply
// class, presented as the properties the battery reader asks for. The service exists when the
// machine has a battery; batteries and adapters that come or go are seen at the next read.
//
// "TimeRemaining" is the driver's own time, else the amount over the rate of the last minute,
// else the system daemon's time for the battery (daemonMinutes, given whether it charges), so
// that a driver that reports no rate still gets a time where the daemon has one.
class SysfsSmartBatterySource final : public SmartBatteryPropertySource {
public:
    using DaemonMinutes = std::function<std::optional<qint64>(bool charging)>;
    static constexpr quint32 SERVICE_HANDLE = 1;

    explicit SysfsSmartBatterySource(
        SysfsPowerSupplies supplies = SysfsPowerSupplies(),
        std::shared_ptr<UsbVendorNames> vendors = std::make_shared<UsbVendorNames>(),
        std::chrono::milliseconds readingLifetime = SysfsBatteryReadings::DEFAULT_READING_LIFETIME);
    SysfsSmartBatterySource(std::shared_ptr<SysfsBatteryReadings> readings,
                            DaemonMinutes daemonMinutes);

    quint32 matchingService(const QString& serviceName) override;
    std::optional<RegistryProperty> property(quint32 service, const QString& name) override;
    int release(quint32 service) override;
    SmartBatteryLogLines logLines() const override;

private:
    std::shared_ptr<SysfsBatteryReadings> readings_;
    DaemonMinutes daemonMinutes_;
};
