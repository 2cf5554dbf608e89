/*
 * Answers battery questions from one shared reading, renewed when a caller finds it too old. Both
 * public calls take the mutex, then refresh, then copy their answer out. No timer runs here, so
 * the rate history grows only when somebody asks.
 */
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
    refresh();
    return reading_;
}

SysfsBatteryReadings::Property SysfsBatteryReadings::property(const QString& name) {
    const QMutexLocker lock(&mutex_);
    refresh();
    KeptProperty& kept = properties_[name];
    // refresh has made readings_ at least 1, so a new entry, numbered 0, is always worked out. An
    // absent value is kept like any other.
    if (kept.reading != readings_) {
        const SmartBatteryProperties properties(reading_.snapshot, *vendors_, reading_.averageRate);
        kept = {readings_, properties.property(name)};
    }
    return {kept.value, direction_};
}

void SysfsBatteryReadings::refresh() {
    const std::chrono::milliseconds now(clock_.elapsed());
    // With a lifetime of 100 ms, a reading taken at 1000 serves until 1099.
    if (readAt_ && now - *readAt_ < readingLifetime_) {
        return;
    }
    reading_.snapshot = supplies_.read();
    readAt_ = now;
    ++readings_;
    // Made without an average, which exists only once this reading's rate is in the history.
    const SmartBatteryProperties properties(reading_.snapshot, *vendors_);
    direction_ = properties.direction();
    if (const std::optional<BatteryFlow> flow = properties.flow()) {
        history_.add(now, direction_, flow->unit, flow->rate);
    } else {
        history_.add(now, BatteryDirection::idle, BatteryFlow::Unit::milliwattHours, 0);
    }
    reading_.averageRate = history_.average();
}
