#include "SysfsBatteryReadings.h"

#include "SmartBatteryProperties.h"

SysfsBatteryReadings::SysfsBatteryReadings(SysfsPowerSupplies supplies,
                                           std::shared_ptr<UsbVendorNames> vendors,
                                           std::chrono::milliseconds readingLifetime)
    : supplies_(std::move(supplies))
    , vendors_(std::move(vendors))
    , readingLifetime_(readingLifetime) {
    clock_.start();
}

SysfsBatteryReadings::Reading SysfsBatteryReadings::current() {
    const QMutexLocker lock(&mutex_);
    const std::chrono::milliseconds now(clock_.elapsed());
    if (!readAt_ || now - *readAt_ >= readingLifetime_) {
        reading_.snapshot = supplies_.read();
        readAt_ = now;
        const SmartBatteryProperties properties(reading_.snapshot, *vendors_);
        if (const std::optional<BatteryFlow> flow = properties.flow()) {
            history_.add(now, properties.direction(), flow->unit, flow->rate);
        } else {
            history_.add(now, BatteryDirection::idle, BatteryFlow::Unit::milliwattHours, 0);
        }
        reading_.averageRate = history_.average();
    }
    return reading_;
}
