#pragma once

#include "SmartBatteryPropertySource.h"
#include "SysfsPowerSupplies.h"
#include "UsbVendorNames.h"

#include <QElapsedTimer>
#include <QMutex>
#include <chrono>
#include <memory>

// The smart-battery service on Linux: the batteries and adapters of the kernel's power_supply
// class, presented as the properties the battery reader asks for. The service exists when the
// machine has a battery; batteries and adapters that come or go are seen at the next read.
//
// One tick asks for a dozen properties; they all come from one reading of sysfs, which is kept
// for a fraction of a second so that a tick reads each file once and its values agree.
class SysfsSmartBatterySource final : public SmartBatteryPropertySource {
public:
    static constexpr std::chrono::milliseconds DEFAULT_READING_LIFETIME{100};
    static constexpr quint32 SERVICE_HANDLE = 1;

    explicit SysfsSmartBatterySource(
        SysfsPowerSupplies supplies = SysfsPowerSupplies(),
        std::shared_ptr<UsbVendorNames> vendors = std::make_shared<UsbVendorNames>(),
        std::chrono::milliseconds readingLifetime = DEFAULT_READING_LIFETIME);

    quint32 matchingService(const QString& serviceName) override;
    std::optional<RegistryProperty> property(quint32 service, const QString& name) override;
    int release(quint32 service) override;

private:
    const PowerSupplySnapshot& currentReading();

    SysfsPowerSupplies supplies_;
    std::shared_ptr<UsbVendorNames> vendors_;
    std::chrono::milliseconds readingLifetime_;
    QMutex mutex_;
    QElapsedTimer readingAge_;
    PowerSupplySnapshot reading_;
};
