/*
 * Fetches a battery's charge and rate history from UPower through a chain of asynchronous D-Bus
 * calls. request() lists the devices, describe() asks each for its properties in turn and picks
 * one, and readHistory() reads its charge points, then its rate points. The caller's answer
 * travels along the chain by copy, and each path ends by calling it once. State lives in the
 * captured arguments rather than in members, so several requests can run side by side.
 */
#include "UPowerBatteryHistory.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {

const QString DEVICE_INTERFACE = QStringLiteral("org.freedesktop.UPower.Device");
constexpr uint BATTERY_TYPE = 2;

// Maps the state numbers of UPower's device interface; 0 and numbers not listed here become
// unknown.
SystemHistoryPoint::State stateOf(uint state) {
    using State = SystemHistoryPoint::State;
    switch (state) {
    case 1:
        return State::charging;
    case 2:
        return State::discharging;
    case 3:
        return State::empty;
    case 4:
        return State::full;
    case 5:
        return State::pendingCharge;
    case 6:
        return State::pendingDischarge;
    default:
        return State::unknown;
    }
}

} // namespace

UPowerBatteryHistory::UPowerBatteryHistory(QDBusConnection systemBus, QObject* parent)
    : QObject(parent)
    , bus_(std::move(systemBus)) {}

std::optional<QList<SystemHistoryPoint>> UPowerBatteryHistory::points(const QDBusMessage& reply) {
    // The signature is checked before anything is extracted, because the loop below reads the
    // fields blindly as uint, double, uint.
    if (reply.type() != QDBusMessage::ReplyMessage ||
        reply.signature() != QLatin1String("a(udu)") || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    QList<SystemHistoryPoint> found;
    argument.beginArray();
    // An empty array gives an empty list, which differs from the nullopt of a bad reply. A point
    // (1000, 85.0, 2) becomes time 1000, value 85.0, discharging.
    while (!argument.atEnd()) {
        uint time = 0;
        double value = 0;
        uint state = 0;
        argument.beginStructure();
        argument >> time >> value >> state;
        argument.endStructure();
        found.append({qint64(time), value, stateOf(state)});
    }
    argument.endArray();
    return found;
}

void UPowerBatteryHistory::call(const QString& path, const QString& interface,
                                const QString& method, const QVariantList& arguments, Next next) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QLatin1String(SERVICE), path, interface, method);
    message.setArguments(arguments);
    // The watcher is a child of this object, so destroying the object while a call is pending
    // drops the call's continuation, and the answer is then never given.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(message, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [next = std::move(next)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // An error or a timeout also arrives here, as a message of error type, so each
                // continuation has to check the type or signature itself.
                next(finished->reply());
            });
}

void UPowerBatteryHistory::request(const QString& serial, Answer answer) {
    // Here the answer runs before request() returns; on the other paths it comes later, from a
    // reply.
    if (!bus_.isConnected()) {
        answer(std::nullopt);
        return;
    }
    call(QStringLiteral("/org/freedesktop/UPower"), QLatin1String(SERVICE),
         QStringLiteral("EnumerateDevices"), {}, [this, serial, answer](const QDBusMessage& reply) {
             if (reply.type() != QDBusMessage::ReplyMessage ||
                 reply.signature() != QLatin1String("ao")) {
                 answer(std::nullopt);
                 return;
             }
             const auto paths = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().constFirst());
             QStringList names;
             for (const QDBusObjectPath& path : paths) {
                 names.append(path.path());
             }
             describe(names, serial, {}, {}, answer);
         });
}

// One device after another: the batteries that power the machine, and those of the serial.
void UPowerBatteryHistory::describe(QStringList paths, const QString& serial, QStringList batteries,
                                    QStringList matching, const Answer& answer) {
    // With the list used up, a single serial match wins, else a single battery. Two batteries with
    // one match give the match; two without a match, or two sharing the serial, give no history.
    // One battery is taken even when its serial differs from the one asked for.
    if (paths.isEmpty()) {
        if (matching.size() == 1) {
            readHistory(matching.first(), answer);
        } else if (batteries.size() == 1) {
            readHistory(batteries.first(), answer);
        } else {
            answer(std::nullopt);
        }
        return;
    }
    // Each round takes one path off, which ends the recursion; the next round starts from the
    // reply's handler, so the stack does not grow with the number of devices.
    const QString path = paths.takeFirst();
    call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"),
         {DEVICE_INTERFACE},
         [this, paths, serial, batteries, matching, answer,
          path](const QDBusMessage& reply) mutable {
             // A device that fails to answer, perhaps because it was just removed, is skipped and
             // the rest are still asked.
             if (reply.type() == QDBusMessage::ReplyMessage &&
                 reply.signature() == QLatin1String("a{sv}")) {
                 const auto properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
                 const QVariant type = properties.value(QStringLiteral("Type"));
                 const QVariant supply = properties.value(QStringLiteral("PowerSupply"));
                 const QVariant ownSerial = properties.value(QStringLiteral("Serial"));
                 // A missing property is an invalid QVariant whose type matches neither uint nor
                 // bool, so such a device is not counted as a battery.
                 if (type.metaType() == QMetaType::fromType<uint>() &&
                     type.toUInt() == BATTERY_TYPE &&
                     supply.metaType() == QMetaType::fromType<bool>() && supply.toBool()) {
                     batteries.append(path);
                     // Only the device's serial is trimmed, so the one passed in must already be
                     // without surrounding blanks. An empty one matches nothing, which leaves the
                     // choice to the battery count.
                     if (!serial.isEmpty() &&
                         ownSerial.metaType() == QMetaType::fromType<QString>() &&
                         ownSerial.toString().trimmed() == serial) {
                         matching.append(path);
                     }
                 }
             }
             describe(paths, serial, batteries, matching, answer);
         });
}

void UPowerBatteryHistory::readHistory(const QString& path, const Answer& answer) {
    // The numbers must be unsigned, as D-Bus matches argument types exactly and GetHistory takes a
    // string and two uints. The 0 sets no limit on the time span, and RESOLUTION comes to 7 * 24 *
    // 60 = 10080 points.
    call(path, DEVICE_INTERFACE, QStringLiteral("GetHistory"),
         {QStringLiteral("charge"), 0u, RESOLUTION},
         [this, path, answer](const QDBusMessage& charge) {
             const std::optional<QList<SystemHistoryPoint>> charges = points(charge);
             // Without charge points the rates are not asked for. An empty but well-formed list
             // passes and goes on to the second call.
             if (!charges) {
                 answer(std::nullopt);
                 return;
             }
             call(path, DEVICE_INTERFACE, QStringLiteral("GetHistory"),
                  {QStringLiteral("rate"), 0u, RESOLUTION},
                  [charges, answer](const QDBusMessage& rate) {
                      // A charge history without rates is still worth having.
                      answer(SystemHistory{*charges,
                                           points(rate).value_or(QList<SystemHistoryPoint>())});
                  });
         });
}

std::unique_ptr<SystemBatteryHistory> createSystemBatteryHistory() {
    // Uses the process's shared system bus connection; the object has no QObject parent, so the
    // returned pointer is its sole owner.
    return std::make_unique<UPowerBatteryHistory>(QDBusConnection::systemBus());
}
