#pragma once

#include "PowerSourceListing.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <chrono>

// The power sources on Linux: the devices of the UPower daemon on the system bus. The battery
// that powers the machine is described with "Type" "InternalBattery" (the display device when
// several batteries power it), with "Time to Empty" and "Time to Full Charge" in whole minutes,
// −1 while UPower has no estimate for the way the battery is going.
//
// Every call is bounded by a short timeout so that a hung daemon cannot hold up the tick. A bus
// or daemon that is missing gives no snapshot; the source connects again when the bus is back.
class UPowerPowerSources final : public PowerSourceListing {
public:
    static constexpr std::chrono::milliseconds CALL_TIMEOUT{250};
    // A tick asks for a snapshot twice in a row; a reading this young serves both.
    static constexpr std::chrono::milliseconds DEFAULT_READING_LIFETIME{100};

    // An empty bus address means the system bus.
    explicit UPowerPowerSources(
        QString busAddress = QString(),
        std::chrono::milliseconds readingLifetime = DEFAULT_READING_LIFETIME);
    ~UPowerPowerSources() override;

    UPowerPowerSources(const UPowerPowerSources&) = delete;
    UPowerPowerSources& operator=(const UPowerPowerSources&) = delete;

    std::unique_ptr<PowerSourceSnapshot> snapshot() override;

    // A description from a device's properties, as org.freedesktop.DBus.Properties.GetAll gives
    // them; internal tells whether this device is the machine's battery.
    static QVariantMap describe(const QVariantMap& properties, bool internal);

private:
    QDBusConnection& connection();
    // The descriptions, or absent when there is no list; nullptr as the outer value: no daemon.
    std::optional<std::optional<QList<std::optional<QVariantMap>>>> read();

    std::chrono::milliseconds readingLifetime_;
    QElapsedTimer readingAge_;
    std::optional<std::optional<QList<std::optional<QVariantMap>>>> reading_;

    // The devices (display device last) of the latest listing.
    QList<QDBusObjectPath> devicePaths_;

    QString busAddress_;
    QString connectionName_;
    QDBusConnection connection_;
};
