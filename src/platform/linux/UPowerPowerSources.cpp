/*
 * Builds a snapshot of the power sources from a mirror of UPower's devices. snapshot() first calls
 * connection(), which creates the mirror along with the bus connection, then reads all devices if
 * the mirror is not current, or else just the stale ones. A ping sent at the end of one snapshot
 * is judged at the start of a later one, which finds a silent daemon's death without waiting for
 * it. descriptions() turns the properties into the snapshot's keys and keeps the result until the
 * mirror's generation moves.
 */
#include "UPowerPowerSources.h"

#include "CheckedNumbers.h"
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
    // Other errors, such as an unknown method or a refused access, are answers: somebody is there,
    // so they do not count as unreachable.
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
        // QDBusError has no enum value for this error, so it is told by its name.
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

// Errors that mean the daemon's name has no owner: nothing is on the bus to ask.
bool nameUnowned(const QDBusError& error) {
    // Narrower than daemonUnreachable(): after a timeout the name may still have an owner, so the
    // daemon has to be asked again rather than waited for.
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// A number from the daemon as an integer: a double (a peer may send one where an integer belongs)
// only when it is finite and in range, rounded toward zero.
qint64 integerOrZero(const QVariant& number) {
    // The range is checked before the cast, because converting a double that does not fit is
    // undefined in C++. 59.9 becomes 59; NaN and infinity become 0. A missing property is an
    // invalid QVariant and gives 0 below.
    if (number.typeId() == QMetaType::Double || number.typeId() == QMetaType::Float) {
        const double value = std::trunc(number.toDouble());
        return std::isfinite(value) && std::abs(value) < CheckedNumbers::INTEGER_RANGE_LIMIT
                   ? qint64(value)
                   : 0;
    }
    return number.toLongLong();
}

// UPower's 0 means "no estimate": −1 while the battery goes that way, else 0 (not going that way).
qint64 minutesOrUnknown(const QVariant& seconds, bool inMatchingState) {
    // 5400 seconds give 90 minutes, and the division drops the rest: 119 seconds give 1. A 0 from
    // a discharging battery gives −1 for the time to empty and 0 for the time to full.
    const qint64 value = integerOrZero(seconds);
    if (value > 0) {
        return value / 60;
    }
    return inMatchingState ? -1 : 0;
}

} // namespace

// Opens nothing yet: connection_ is made from a name that no connection has, so it is not
// connected, and the first snapshot() makes the attempt.
UPowerPowerSources::UPowerPowerSources(QString busAddress,
                                       std::chrono::milliseconds readingLifetime,
                                       std::chrono::milliseconds quietBeforePing,
                                       std::chrono::milliseconds busRetry)
    : readingLifetime_(readingLifetime)
    , quietBeforePing_(quietBeforePing)
    , busRetry_(busRetry)
    , busAddress_(std::move(busAddress))
    , connectionName_(QStringLiteral("pellum-upower-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces))
    , connection_(connectionName_) {}

UPowerPowerSources::~UPowerPowerSources() {
    // The mirror goes first, since its destructor still unsubscribes on the connection.
    mirror_.reset();
    QDBusConnection::disconnectFromBus(connectionName_);
}

// The first call tries at once, as busTried_ is not yet valid; after a failure the next attempt
// waits for busRetry_. A caller must check isConnected() on the result, and mirror_ may be used
// only when it is true.
QDBusConnection& UPowerPowerSources::connection() {
    if (!connection_.isConnected() &&
        (!busTried_.isValid() || busTried_.elapsed() >= busRetry_.count())) {
        // A bus that was missing or went away: try again, it may be back.
        busTried_.start();
        mirror_.reset();
        ping_.reset();
        // The old name has to be given up first, or connectToBus() would hand back the dead
        // connection registered under it.
        QDBusConnection::disconnectFromBus(connectionName_);
        connection_ =
            busAddress_.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName_)
                : QDBusConnection::connectToBus(busAddress_, connectionName_);
        if (connection_.isConnected()) {
            // Subscribed before the first reading, so that no change after it goes unseen.
            mirror_ = std::make_unique<UPowerDeviceMirror>(connection_);
            // A new mirror counts from 0 again. Were the old number kept, say 1, the new mirror's
            // first reading would also arrive at 1 and the old descriptions would pass for
            // current.
            describedGeneration_ = 0;
            descriptions_.clear();
        }
    }
    return connection_;
}

PowerSourceLogLines UPowerPowerSources::logLines() const {
    return {{LogLevel::warning, "UPower does not answer on the system bus"},
            {LogLevel::error, "UPower did not list its devices"},
            // A machine without a battery or adapter.
            {LogLevel::debug, "UPower lists no power sources"},
            {LogLevel::warning, "UPower did not describe one of its devices"},
            {LogLevel::info, "Reading the time estimates from UPower"}};
}

// A null result means that nobody answers; an empty snapshot means that something answered but
// gave no usable list of devices.
std::unique_ptr<PowerSourceSnapshot> UPowerPowerSources::snapshot() {
    QDBusConnection& bus = connection();
    if (!bus.isConnected()) {
        return nullptr;
    }
    // No call is made here: the mirror's watcher lifts this state when the bus announces an owner.
    if (!mirror_->isCurrent() && !mirror_->daemonMayBeRunning()) {
        return nullptr;
    }
    if (mirror_->isCurrent() && pingFailed()) {
        // Leads to a full reading within this same snapshot, so a daemon that was restarted is
        // picked up at once.
        mirror_->invalidate();
    }
    const Reading reading = mirror_->isCurrent() ? readStale(bus) : readInFull(bus);
    if (reading == Reading::NoDaemon) {
        // Also needed when readStale() found the daemon gone: the mirror was still current, and
        // the next snapshot must start from a full reading.
        mirror_->invalidate();
        ping_.reset();
        return nullptr;
    }
    // Comes only from readInFull(), which left the mirror not current, so the next snapshot asks
    // for the list again.
    if (reading == Reading::NoList) {
        return std::make_unique<UPowerSnapshot>();
    }
    // Only sends: the answer is looked at by a later snapshot, so this one does not wait for it.
    ping(bus);
    return std::make_unique<UPowerSnapshot>(descriptions());
}

// An error that is itself an answer, such as an unknown method, does not count as a failure, since
// it shows a living daemon.
bool UPowerPowerSources::pingFailed() const {
    // Not yet answered is not a failure: the timeout decides, and the next snapshot looks again.
    return ping_ && ping_->isFinished() && ping_->isError() && daemonUnreachable(ping_->error());
}

void UPowerPowerSources::ping(QDBusConnection& bus) {
    if (ping_ && !ping_->isFinished()) {
        return;
    }
    // A good answer is turned into a time in answered_, counted from the moment it is noticed
    // here, and ping_ is freed for the next one.
    if (ping_ && !ping_->isError()) {
        answered_.start();
        ping_.reset();
    }
    const std::optional<std::chrono::milliseconds> silence = mirror_->silence();
    // Either sign of life is enough. With a limit of 30 s, a signal 40 s ago and a ping answered
    // 10 s ago still count as heard.
    const bool heardLately =
        (silence && *silence < quietBeforePing_) ||
        (answered_.isValid() && answered_.elapsed() < quietBeforePing_.count());
    if (heardLately) {
        return;
    }
    // A ping_ left at this point has finished with an error. It is not repeated before
    // readingLifetime_ has passed, so that a daemon that refuses pings is not asked at every
    // snapshot.
    if (ping_ && pingAge_.isValid() && pingAge_.elapsed() < readingLifetime_.count()) {
        return;
    }
    // To the daemon the mirror was read from: a successor under the same name is a new daemon.
    ping_ = bus.asyncCall(QDBusMessage::createMethodCall(
                              mirror_->owner(), DAEMON_PATH,
                              QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
                          int(CALL_TIMEOUT.count()));
    pingAge_.start();
}

namespace {
// Sends every call before any is waited for, so the devices are read in about the time of one. The
// calls keep the order of the paths, and callers match them by index.
QList<QDBusPendingCall> askForProperties(QDBusConnection& bus,
                                         const QList<QDBusObjectPath>& paths) {
    QList<QDBusPendingCall> calls;
    calls.reserve(paths.size());
    for (const QDBusObjectPath& path : paths) {
        QDBusMessage getAll = QDBusMessage::createMethodCall(
            SERVICE, path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("GetAll"));
        getAll << DEVICE_INTERFACE;
        calls.append(bus.asyncCall(getAll, int(UPowerPowerSources::CALL_TIMEOUT.count())));
    }
    return calls;
}
} // namespace

UPowerPowerSources::Reading UPowerPowerSources::readInFull(QDBusConnection& bus) {
    const int timeout = int(CALL_TIMEOUT.count());
    // The owner, for telling the daemon's signals from anyone else's; asked together with the
    // listing, so that a reading waits for one round trip, then one more for the devices.
    QDBusMessage getOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    getOwner << SERVICE;
    QDBusPendingCall pendingOwner = bus.asyncCall(getOwner, timeout);
    QDBusPendingCall pendingListing =
        bus.asyncCall(QDBusMessage::createMethodCall(SERVICE, DAEMON_PATH, SERVICE,
                                                     QStringLiteral("EnumerateDevices")),
                      timeout);
    pendingListing.waitForFinished();
    pendingOwner.waitForFinished();
    const QDBusMessage listing = pendingListing.reply();
    // The listing is judged before the owner, because its error tells a missing daemon from one
    // that answers without a list.
    if (listing.type() != QDBusMessage::ReplyMessage) {
        const QDBusError error(listing);
        if (nameUnowned(error)) {
            mirror_->setNameUnowned();
        }
        return daemonUnreachable(error) ? Reading::NoDaemon : Reading::NoList;
    }
    const QDBusMessage owner = pendingOwner.reply();
    // Without the owner's unique name the mirror could neither count as current nor recognise the
    // daemon's signals, so the listing alone is of no use.
    if (owner.type() != QDBusMessage::ReplyMessage || owner.arguments().size() != 1) {
        return Reading::NoDaemon;
    }
    if (listing.arguments().size() != 1 ||
        !listing.arguments().first().canConvert<QDBusArgument>()) {
        return Reading::NoList;
    }
    QList<QDBusObjectPath> paths =
        qdbus_cast<QList<QDBusObjectPath>>(listing.arguments().first().value<QDBusArgument>());
    // The last place is a rule: descriptions() takes the last entry for the display device, and
    // the mirror inserts new devices before it.
    paths.append(QDBusObjectPath(DISPLAY_DEVICE_PATH));

    const QList<QDBusPendingCall> calls = askForProperties(bus, paths);
    QList<std::optional<QVariantMap>> properties;
    properties.reserve(calls.size());
    for (const QDBusPendingCall& call : calls) {
        QDBusPendingReply<QVariantMap> reply(call);
        reply.waitForFinished();
        // One device that fails does not fail the reading: it goes in as absent, and reset() marks
        // it stale for the next snapshot.
        properties.append(reply.isError() ? std::nullopt : std::optional(reply.value()));
    }
    mirror_->reset(owner.arguments().first().toString(), paths, properties);
    // A ping still out, or its answer, came from the daemon before.
    ping_.reset();
    answered_.invalidate();
    return Reading::Done;
}

UPowerPowerSources::Reading UPowerPowerSources::readStale(QDBusConnection& bus) {
    // A list of its own, so the indexes hold while update() takes devices out of the stale set.
    const QList<QDBusObjectPath> stale = mirror_->staleDevices();
    if (stale.isEmpty()) {
        return Reading::Done;
    }
    const QList<QDBusPendingCall> calls = askForProperties(bus, stale);
    for (int index = 0; index < calls.size(); ++index) {
        QDBusPendingReply<QVariantMap> reply(calls[index]);
        reply.waitForFinished();
        // Stops at the first sign that the daemon is gone rather than waiting for the remaining
        // calls. Updates already made do no harm, as snapshot() then invalidates the mirror.
        if (reply.isError() && daemonUnreachable(reply.error())) {
            return Reading::NoDaemon;
        }
        // A device that cannot be read stays to be read again.
        mirror_->update(stale[index],
                        reply.isError() ? std::nullopt : std::optional(reply.value()));
    }
    return Reading::Done;
}

// The reference is to the cached list, which a later call may rebuild; keep a copy to hold on to
// it.
const QList<std::optional<QVariantMap>>& UPowerPowerSources::descriptions() {
    if (describedGeneration_ == mirror_->generation()) {
        return descriptions_;
    }
    const QList<std::optional<QVariantMap>> properties = mirror_->properties();
    // Finds the entry to present as the internal battery. With [adapter, battery, battery,
    // display] the count is 2 and the display device at index 3 is chosen; with [adapter, battery,
    // display] it is the battery at 1; with [adapter, display] it stays −1 and matches no entry.
    int poweringBatteries = 0;
    int lastPoweringBattery = -1;
    // Stops before the last entry, so the display device is not counted as a battery of its own;
    // an empty list runs no round.
    for (int index = 0; index + 1 < properties.size(); ++index) {
        const std::optional<QVariantMap>& device = properties[index];
        // PowerSupply leaves out batteries that do not power the computer, such as a mouse's.
        if (device && device->value(QStringLiteral("Type")).toUInt() == KIND_BATTERY &&
            device->value(QStringLiteral("PowerSupply")).toBool()) {
            ++poweringBatteries;
            lastPoweringBattery = index;
        }
    }
    // One battery is the machine's battery itself; several are summed up by the display device.
    const int internal = poweringBatteries > 1 ? int(properties.size()) - 1 : lastPoweringBattery;
    descriptions_.clear();
    descriptions_.reserve(properties.size());
    for (int index = 0; index < properties.size(); ++index) {
        // An absent device keeps its place as an absent entry, so the indexes still match the
        // mirror's and the index of the internal battery holds.
        descriptions_.append(properties[index]
                                 ? std::optional(describe(*properties[index], index == internal))
                                 : std::nullopt);
    }
    describedGeneration_ = mirror_->generation();
    return descriptions_;
}

QVariantMap UPowerPowerSources::describe(const QVariantMap& properties, bool internal) {
    // A missing property reads as 0, which names the kind "unknown" and matches neither of the two
    // states below.
    const uint kind = properties.value(QStringLiteral("Type")).toUInt();
    const uint state = properties.value(QStringLiteral("State")).toUInt();
    QVariantMap description;
    // The bound keeps a kind newer than the table from reading past its end: 28 is the last one
    // named, 29 gives "unknown".
    description.insert(
        QStringLiteral("Type"),
        internal ? QStringLiteral("InternalBattery")
                 : QString::fromLatin1(kind < KIND_NAMES.size() ? KIND_NAMES[kind] : "unknown"));
    description.insert(QStringLiteral("Name"),
                       properties.value(QStringLiteral("Model")).toString());
    description.insert(QStringLiteral("Is Present"),
                       properties.value(QStringLiteral("IsPresent")).toBool());
    // A double from the daemon: only a finite percentage becomes an integer.
    const double percentage = properties.value(QStringLiteral("Percentage")).toDouble();
    // For NaN or infinity the key is left out altogether, so a missing charge is not shown as 0.
    // Otherwise 87.6 gives 87 and 104 gives 100.
    if (std::isfinite(percentage)) {
        description.insert(QStringLiteral("Current Capacity"),
                           qint64(std::clamp(percentage, 0.0, 100.0)));
    }
    // The state decides what a 0 means for each direction. Charging with 1800 s to full gives 0
    // here and 30 below; charging without an estimate gives 0 here and −1 below.
    description.insert(QStringLiteral("Time to Empty"),
                       minutesOrUnknown(properties.value(QStringLiteral("TimeToEmpty")),
                                        state == STATE_DISCHARGING));
    description.insert(
        QStringLiteral("Time to Full Charge"),
        minutesOrUnknown(properties.value(QStringLiteral("TimeToFull")), state == STATE_CHARGING));
    return description;
}
