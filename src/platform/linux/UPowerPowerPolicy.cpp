/*
 * Turns UPower's warning level and critical action into the program's own enums. The constructor
 * reads both and waits; after a change of owner the same reading runs without blocking, and in
 * between propertiesChanged() renews the level alone. Every result goes through setState(), which
 * emits changed() only on a real difference. reading_ and read_ keep answers and signals that
 * belong to an earlier owner, or come too early, out of the state.
 */
#include "UPowerPowerPolicy.h"

#include "Logger.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QUuid>
#include <memory>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.UPower");
const QString DAEMON_PATH = QStringLiteral("/org/freedesktop/UPower");
const QString DISPLAY_DEVICE_PATH = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString DEVICE_INTERFACE = QStringLiteral("org.freedesktop.UPower.Device");
const QString PROPERTIES_INTERFACE = QStringLiteral("org.freedesktop.DBus.Properties");
const QString WARNING_LEVEL = QStringLiteral("WarningLevel");

// A property's value as Get answers it: a variant, unwrapped; invalid on error.
QVariant propertyValue(const QDBusMessage& reply) {
    // An error reply carries its text as an argument too, so the message type has to be checked as
    // well as the count.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return {};
    }
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// Absent and none differ: none is the daemon's decision that there is nothing to warn of, absent
// means there is no decision. The invalid value that propertyValue() gives on an error ends up
// absent here.
std::optional<BatteryWarningLevel> levelOf(const QVariant& value) {
    if (value.typeId() != QMetaType::UInt) {
        return std::nullopt;
    }
    return UPowerPowerPolicy::levelFromUPower(value.toUInt());
}

std::optional<CriticalAction> actionOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1 ||
        reply.arguments().first().typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return UPowerPowerPolicy::actionFromUPower(reply.arguments().first().toString());
}
} // namespace

// Connects under a name made unique by a UUID, so that closing it by name in the destructor cannot
// touch another object's connection. The subscriptions come before the reading, so no change falls
// between the two.
UPowerPowerPolicy::UPowerPowerPolicy(Logger& logger, const QString& busAddress, QObject* parent)
    : SystemPowerPolicy(parent)
    , logger_(logger)
    , connectionName_(QStringLiteral("pellum-upower-policy-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces))
    , connection_(busAddress.isEmpty()
                      ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName_)
                      : QDBusConnection::connectToBus(busAddress, connectionName_)) {
    if (!connection_.isConnected()) {
        // Without a system bus there is no UPower either: the program's own levels hold.
        return;
    }
    watcher_ = new QDBusServiceWatcher(SERVICE, connection_,
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                ownerChanged(newOwner);
            });
    // QtDBus takes its slots by signature, and passes on only what the daemon's owner sent.
    connection_.connect(SERVICE, DISPLAY_DEVICE_PATH, PROPERTIES_INTERFACE,
                        QStringLiteral("PropertiesChanged"), this,
                        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // Any changed() from this reading is emitted before a caller can connect to it; the first
    // state has to be taken from warningLevel() and criticalAction().
    read(true);
}

UPowerPowerPolicy::~UPowerPowerPolicy() {
    if (connection_.isConnected()) {
        connection_.disconnect(SERVICE, DISPLAY_DEVICE_PATH, PROPERTIES_INTERFACE,
                               QStringLiteral("PropertiesChanged"), this,
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    }
    // Deleted by hand, although it has a parent: QObject would delete it only after this body,
    // when the connection's name has already been given up.
    delete watcher_;
    watcher_ = nullptr;
    QDBusConnection::disconnectFromBus(connectionName_);
}

BatteryWarningLevel UPowerPowerPolicy::levelFromUPower(uint number) {
    switch (number) {
    case 3:
        return BatteryWarningLevel::low;
    case 4:
        return BatteryWarningLevel::critical;
    case 5:
        return BatteryWarningLevel::action;
    default:
        return BatteryWarningLevel::none;
    }
}

// The comparison is exact, case included: "hibernate" gives an absent action. "Ignore" is a known
// answer and so gives nothing, not an absent action.
std::optional<CriticalAction> UPowerPowerPolicy::actionFromUPower(const QString& text) {
    if (text == QLatin1String("HybridSleep")) {
        return CriticalAction::hybridSleep;
    }
    if (text == QLatin1String("Hibernate")) {
        return CriticalAction::hibernate;
    }
    if (text == QLatin1String("PowerOff")) {
        return CriticalAction::powerOff;
    }
    if (text == QLatin1String("Suspend")) {
        return CriticalAction::suspend;
    }
    if (text == QLatin1String("Ignore")) {
        return CriticalAction::nothing;
    }
    return std::nullopt;
}

void UPowerPowerPolicy::ownerChanged(const QString& newOwner) {
    // Outdates a reading still under way: one begun at 0 finds 1 here when it answers and is
    // dropped.
    ++reading_;
    read_ = false;
    if (newOwner.isEmpty()) {
        logger_.info("UPower went away: the warning levels are Pellum's own");
        setState(std::nullopt, std::nullopt);
        return;
    }
    // When the daemon was replaced rather than lost, the old level and action stay in force until
    // the new reading answers.
    read(false);
}

// Sends both calls before waiting for either, so a blocking reading takes about one timeout at
// worst, not the sum of two.
void UPowerPowerPolicy::read(bool wait) {
    QDBusMessage getLevel = QDBusMessage::createMethodCall(
        SERVICE, DISPLAY_DEVICE_PATH, PROPERTIES_INTERFACE, QStringLiteral("Get"));
    getLevel << DEVICE_INTERFACE << WARNING_LEVEL;
    const QDBusPendingCall level = connection_.asyncCall(getLevel, CALL_TIMEOUT_MS);
    const QDBusPendingCall action =
        connection_.asyncCall(QDBusMessage::createMethodCall(SERVICE, DAEMON_PATH, SERVICE,
                                                             QStringLiteral("GetCriticalAction")),
                              CALL_TIMEOUT_MS);
    // Must run only once both calls have finished, as it takes their replies without waiting.
    const auto answered = [this, level, action] {
        // Set after a failed reading too, so that a later signal can still bring a level.
        read_ = true;
        // A daemon without a display device's level decides none: ours hold.
        const std::optional<BatteryWarningLevel> found = levelOf(propertyValue(level.reply()));
        setState(found, found ? actionOf(action.reply()) : std::nullopt);
    };
    if (wait) {
        // waitForFinished() is not const, hence the copies; they share the state of the call, so
        // the originals are finished too.
        QDBusPendingCall(level).waitForFinished();
        QDBusPendingCall(action).waitForFinished();
        answered();
        return;
    }
    // The action comes with the level or after it; the level alone decides the state.
    auto* pending = new QDBusPendingCallWatcher(action, this);
    // With this object as context and parent, an answer that comes after its destruction calls
    // nothing.
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, answered, level, reading = reading_](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                QDBusPendingCall(level).waitForFinished();
                if (reading == reading_) {
                    answered();
                }
            });
}

void UPowerPowerPolicy::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                          const QStringList&) {
    // Before the reading is in, a change is older than what the reading brings (the daemon
    // answers in order), and it would come without the action.
    if (interface != DEVICE_INTERFACE || !read_) {
        return;
    }
    const auto found = changed.constFind(WARNING_LEVEL);
    if (found == changed.constEnd()) {
        return;
    }
    // A level of an unexpected type is passed over and the last one stays. The action is kept as
    // it is, since the signal does not carry it.
    if (const std::optional<BatteryWarningLevel> level = levelOf(*found)) {
        setState(level, action_);
    }
}

void UPowerPowerPolicy::setState(std::optional<BatteryWarningLevel> level,
                                 std::optional<CriticalAction> action) {
    if (level == level_ && action == action_) {
        return;
    }
    // Both are stored before the signal goes out, so a slot that reads them back sees a matching
    // pair.
    level_ = level;
    action_ = action;
    Q_EMIT changed();
}
