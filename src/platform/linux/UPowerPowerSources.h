#pragma once

#include "PowerSourceListing.h"
#include "UPowerDeviceMirror.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>

// The power sources on Linux: the devices of the UPower daemon on the system bus. The battery
// that powers the machine is described with "Type" "InternalBattery" (the display device when
// several batteries power it), with "Time to Empty" and "Time to Full Charge" in whole minutes,
// −1 while UPower has no estimate for the way the battery is going.
//
// The devices are read in full once, and again after the daemon reappears; in between the
// daemon's signals keep a local copy in step (which needs the thread's event loop), so that a
// snapshot costs no round trip. A daemon that stopped answering is told by a ping that goes out
// with a snapshot and is looked at with the next one; the ping goes only after the daemon has been
// silent for a while (its signals and answers show it alive), so that an idle tick sends nothing.
// Every call is bounded by a short timeout so that a hung daemon cannot hold up the tick. A bus or
// daemon that is missing gives no snapshot. A daemon whose name has no owner is asked nothing
// until the bus announces one (NameOwnerChanged); a missing bus is tried again once a minute.
class UPowerPowerSources final : public PowerSourceListing {
public:
    static constexpr std::chrono::milliseconds CALL_TIMEOUT{250};
    // Snapshots asked for in a row (the tick's readers each take one) share one ping.
    static constexpr std::chrono::milliseconds DEFAULT_READING_LIFETIME{100};
    // UPower refreshes a battery's properties every half minute or so, and signals each change.
    static constexpr std::chrono::milliseconds DEFAULT_QUIET_BEFORE_PING{30'000};
    // A system bus does not come and go on a running desktop; one that is missing is no reason
    // to wake at every tick.
    static constexpr std::chrono::milliseconds DEFAULT_BUS_RETRY{60'000};

    // An empty bus address means the system bus.
    explicit UPowerPowerSources(
        QString busAddress = QString(),
        std::chrono::milliseconds readingLifetime = DEFAULT_READING_LIFETIME,
        std::chrono::milliseconds quietBeforePing = DEFAULT_QUIET_BEFORE_PING,
        std::chrono::milliseconds busRetry = DEFAULT_BUS_RETRY);
    ~UPowerPowerSources() override;

    UPowerPowerSources(const UPowerPowerSources&) = delete;
    UPowerPowerSources& operator=(const UPowerPowerSources&) = delete;

    std::unique_ptr<PowerSourceSnapshot> snapshot() override;
    PowerSourceLogLines logLines() const override;

    // A description from a device's properties, as org.freedesktop.DBus.Properties.GetAll gives
    // them; internal tells whether this device is the machine's battery.
    static QVariantMap describe(const QVariantMap& properties, bool internal);

private:
    enum class Reading { Done, NoDaemon, NoList };

    QDBusConnection& connection();
    // Reads every device into the mirror.
    Reading readInFull(QDBusConnection& bus);
    // Reads again the devices whose properties the mirror lacks.
    Reading readStale(QDBusConnection& bus);
    // Whether the last ping went unanswered.
    bool pingFailed() const;
    void ping(QDBusConnection& bus);
    const QList<std::optional<QVariantMap>>& descriptions();

    std::chrono::milliseconds readingLifetime_;
    std::chrono::milliseconds quietBeforePing_;
    std::chrono::milliseconds busRetry_;
    QElapsedTimer busTried_;
    std::optional<QDBusPendingCall> ping_;
    QElapsedTimer pingAge_;
    QElapsedTimer answered_;

    quint64 describedGeneration_ = 0;
    QList<std::optional<QVariantMap>> descriptions_;

    QString busAddress_;
    QString connectionName_;
    QDBusConnection connection_;
    std::unique_ptr<UPowerDeviceMirror> mirror_;
};
