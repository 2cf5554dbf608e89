#include "SysfsSmartBatterySource.h"

#include "BatteryDataFromIOService.h"
#include "SmartBatteryProperties.h"

SysfsSmartBatterySource::SysfsSmartBatterySource(SysfsPowerSupplies supplies,
                                                 std::shared_ptr<UsbVendorNames> vendors,
                                                 std::chrono::milliseconds readingLifetime)
    : supplies_(std::move(supplies))
    , vendors_(std::move(vendors))
    , readingLifetime_(readingLifetime) {}

const PowerSupplySnapshot& SysfsSmartBatterySource::currentReading() {
    if (!readingAge_.isValid() || readingAge_.elapsed() >= readingLifetime_.count()) {
        reading_ = supplies_.read();
        readingAge_.start();
    }
    return reading_;
}

quint32 SysfsSmartBatterySource::matchingService(const QString& serviceName) {
    if (serviceName != QLatin1String(BatteryDataFromIOService::IOSERVICE_BATTERY)) {
        return 0;
    }
    const QMutexLocker lock(&mutex_);
    return currentReading().batteries.isEmpty() ? 0 : SERVICE_HANDLE;
}

std::optional<RegistryProperty> SysfsSmartBatterySource::property(quint32 service,
                                                                  const QString& name) {
    if (service != SERVICE_HANDLE) {
        return std::nullopt;
    }
    const QMutexLocker lock(&mutex_);
    return SmartBatteryProperties(currentReading(), *vendors_).property(name);
}

int SysfsSmartBatterySource::release(quint32 service) {
    return service == SERVICE_HANDLE ? 0 : 1;
}
