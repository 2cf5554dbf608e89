#include "UPowerPowerSources.h"

#include "UPowerSnapshot.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QUuid>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.UPower");
const QString DAEMON_PATH = QStringLiteral("/org/freedesktop/UPower");
const QString DISPLAY_DEVICE_PATH = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString DEVICE_INTERFACE = QStringLiteral("org.freedesktop.UPower.Device");

// UPower's device kinds and states (org.freedesktop.UPower.Device).
constexpr uint KIND_BATTERY = 2;
constexpr uint STATE_CHARGING = 1;
constexpr uint STATE_DISCHARGING = 2;

// UPower's own names of its device kinds, by number.
constexpr std::array<const char*, 29> KIND_NAMES{
    "unknown",      "line-power", "battery",  "ups",          "monitor",          "mouse",
    "keyboard",     "pda",        "phone",    "media-player", "tablet",           "computer",
    "gaming-input", "pen",        "touchpad", "modem",        "network",          "headset",
    "speakers",     "headphones", "video",    "other-audio",  "remote-control",   "printer",
    "scanner",      "camera",     "wearable", "toy",          "bluetooth-generic"};

// Errors that mean nobody answers: no daemon, a daemon that died or hangs, or no bus.
bool daemonUnreachable(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::NoNetwork:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

// UPower's percentage runs from 0 to 100; NaN or a huge double must not reach the integer.
qint64 percent(const QVariant& value) {
    const double number = value.toDouble();
    return std::isnan(number) ? 0 : qint64(std::clamp(number, 0.0, 100.0));
}

// UPower's 0 means "no estimate": −1 while the battery goes that way, else 0 (not going that way).
qint64 minutesOrUnknown(const QVariant& seconds, bool inMatchingState) {
    const qint64 value = seconds.toLongLong();
    if (value > 0) {
        return value / 60;
    }
    return inMatchingState ? -1 : 0;
}

} // namespace

UPowerPowerSources::UPowerPowerSources(QString busAddress,
                                       std::chrono::milliseconds readingLifetime)
    : readingLifetime_(readingLifetime)
    , busAddress_(std::move(busAddress))
    , connectionName_(QStringLiteral("pellum-upower-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces))
    , connection_(connectionName_) {}

UPowerPowerSources::~UPowerPowerSources() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusConnection& UPowerPowerSources::connection() {
    if (!connection_.isConnected()) {
        // A bus that was missing or went away: try again, it may be back.
        QDBusConnection::disconnectFromBus(connectionName_);
        connection_ =
            busAddress_.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName_)
                : QDBusConnection::connectToBus(busAddress_, connectionName_);
    }
    return connection_;
}

std::unique_ptr<PowerSourceSnapshot> UPowerPowerSources::snapshot() {
    if (!readingAge_.isValid() || readingAge_.elapsed() >= readingLifetime_.count()) {
        reading_ = read();
        readingAge_.start();
    }
    if (!reading_) {
        return nullptr;
    }
    if (!*reading_) {
        return std::make_unique<UPowerSnapshot>();
    }
    return std::make_unique<UPowerSnapshot>(**reading_);
}

std::optional<std::optional<QList<std::optional<QVariantMap>>>> UPowerPowerSources::read() {
    using Descriptions = QList<std::optional<QVariantMap>>;
    const std::optional<Descriptions> noList;
    QDBusConnection& bus = connection();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    const int timeout = int(CALL_TIMEOUT.count());
    const auto askAll = [&bus, timeout](const QList<QDBusObjectPath>& paths) {
        QList<QDBusPendingCall> calls;
        calls.reserve(paths.size());
        for (const QDBusObjectPath& path : paths) {
            QDBusMessage getAll = QDBusMessage::createMethodCall(
                SERVICE, path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("GetAll"));
            getAll << DEVICE_INTERFACE;
            calls.append(bus.asyncCall(getAll, timeout));
        }
        return calls;
    };
    // The devices rarely change: ask for the list and, at the same time, for the properties of
    // the devices listed last time, so that a tick waits for one round trip, not two.
    QDBusPendingCall pendingListing =
        bus.asyncCall(QDBusMessage::createMethodCall(SERVICE, DAEMON_PATH, SERVICE,
                                                     QStringLiteral("EnumerateDevices")),
                      timeout);
    QList<QDBusPendingCall> calls = askAll(devicePaths_);
    pendingListing.waitForFinished();
    const QDBusMessage listing = pendingListing.reply();
    if (listing.type() != QDBusMessage::ReplyMessage) {
        devicePaths_.clear();
        if (daemonUnreachable(QDBusError(listing))) {
            return std::nullopt;
        }
        return noList;
    }
    if (listing.arguments().size() != 1 ||
        !listing.arguments().first().canConvert<QDBusArgument>()) {
        devicePaths_.clear();
        return noList;
    }
    QList<QDBusObjectPath> paths =
        qdbus_cast<QList<QDBusObjectPath>>(listing.arguments().first().value<QDBusArgument>());
    paths.append(QDBusObjectPath(DISPLAY_DEVICE_PATH));
    if (paths != devicePaths_) {
        devicePaths_ = paths;
        calls = askAll(paths);
    }

    QList<std::optional<QVariantMap>> properties;
    properties.reserve(calls.size());
    int poweringBatteries = 0;
    int lastPoweringBattery = -1;
    for (int index = 0; index < calls.size(); ++index) {
        QDBusPendingReply<QVariantMap> reply(calls[index]);
        reply.waitForFinished();
        if (reply.isError()) {
            properties.append(std::nullopt);
            continue;
        }
        const QVariantMap device = reply.value();
        const bool isDisplayDevice = index == calls.size() - 1;
        if (!isDisplayDevice && device.value(QStringLiteral("Type")).toUInt() == KIND_BATTERY &&
            device.value(QStringLiteral("PowerSupply")).toBool()) {
            ++poweringBatteries;
            lastPoweringBattery = index;
        }
        properties.append(device);
    }
    // One battery is the machine's battery itself; several are summed up by the display device.
    const int internal = poweringBatteries > 1 ? int(properties.size()) - 1 : lastPoweringBattery;
    Descriptions descriptions;
    descriptions.reserve(properties.size());
    for (int index = 0; index < properties.size(); ++index) {
        descriptions.append(properties[index]
                                ? std::optional(describe(*properties[index], index == internal))
                                : std::nullopt);
    }
    return std::optional(std::move(descriptions));
}

QVariantMap UPowerPowerSources::describe(const QVariantMap& properties, bool internal) {
    const uint kind = properties.value(QStringLiteral("Type")).toUInt();
    const uint state = properties.value(QStringLiteral("State")).toUInt();
    QVariantMap description;
    description.insert(
        QStringLiteral("Type"),
        internal ? QStringLiteral("InternalBattery")
                 : QString::fromLatin1(kind < KIND_NAMES.size() ? KIND_NAMES[kind] : "unknown"));
    description.insert(QStringLiteral("Name"),
                       properties.value(QStringLiteral("Model")).toString());
    description.insert(QStringLiteral("Is Present"),
                       properties.value(QStringLiteral("IsPresent")).toBool());
    description.insert(QStringLiteral("Current Capacity"),
                       percent(properties.value(QStringLiteral("Percentage"))));
    description.insert(QStringLiteral("Time to Empty"),
                       minutesOrUnknown(properties.value(QStringLiteral("TimeToEmpty")),
                                        state == STATE_DISCHARGING));
    description.insert(
        QStringLiteral("Time to Full Charge"),
        minutesOrUnknown(properties.value(QStringLiteral("TimeToFull")), state == STATE_CHARGING));
    return description;
}
