/*
 * Keeps a copy of the properties of one UPower battery that offers a charge threshold, and
 * switches that threshold on or off. The devices are read at construction and again whenever the
 * service gets a new owner; adopt() picks the battery, and propertiesChanged() keeps the copy
 * current. threshold() answers from the copy without a bus call, while enable() sends a request
 * whose outcome arrives through enableFinished. battery_ and properties_ belong together: they are
 * set and cleared as a pair.
 */
#include "UPowerChargeThreshold.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QUuid>
#include <memory>

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.UPower");
const QString MANAGER_PATH = QStringLiteral("/org/freedesktop/UPower");
const QString MANAGER = QStringLiteral("org.freedesktop.UPower");
const QString DEVICE = QStringLiteral("org.freedesktop.UPower.Device");
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr uint BATTERY_TYPE = 2;

// A missing value fails the conversion, and 0 or anything above 100 is out of range, so all of
// these give nullopt; 80 gives 80. The range is tested while still unsigned, before the cast to
// int.
std::optional<int> percent(const QVariant& value) {
    bool number = false;
    const uint percent = value.toUInt(&number);
    return number && percent >= 1 && percent <= 100 ? std::optional(int(percent)) : std::nullopt;
}

} // namespace

// connectToBus() returns the existing connection when the name is already in use, and the
// destructor disconnects by name. The random part keeps two objects from sharing a connection that
// one of them would then close for both.
UPowerChargeThreshold::UPowerChargeThreshold(QString busAddress, QObject* parent)
    : QObject(parent)
    , connectionName_(QStringLiteral("pellum-upower-threshold-") +
                      QUuid::createUuid().toString(QUuid::Id128))
    , connection_(busAddress.isEmpty()
                      ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName_)
                      : QDBusConnection::connectToBus(busAddress, connectionName_)) {
    // Without a bus battery_ stays unset, so threshold() gives nullopt and enable() returns false;
    // devicesRead is not emitted in this case.
    if (!connection_.isConnected()) {
        return;
    }
    watcher_ = new QDBusServiceWatcher(SERVICE, connection_,
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // What was read belongs to the previous owner. An empty new owner means the
                // service has left the bus, so there is nothing to read until another appears.
                battery_.reset();
                properties_.clear();
                if (!owner.isEmpty()) {
                    readDevices();
                }
            });
    // The empty path subscribes to the signals of all UPower objects, since the battery's path is
    // not known yet; propertiesChanged() filters by the path in the trailing QDBusMessage.
    connection_.connect(SERVICE, QString(), PROPERTIES, QStringLiteral("PropertiesChanged"), this,
                        SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    readDevices();
}

UPowerChargeThreshold::~UPowerChargeThreshold() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

std::optional<UPowerChargeThreshold::Threshold> UPowerChargeThreshold::threshold() const {
    // An absent property reads as false, so it counts as unsupported.
    if (!battery_ || !properties_.value(QStringLiteral("ChargeThresholdSupported")).toBool()) {
        return std::nullopt;
    }
    return Threshold{properties_.value(QStringLiteral("ChargeThresholdEnabled")).toBool(),
                     percent(properties_.value(QStringLiteral("ChargeStartThreshold"))),
                     percent(properties_.value(QStringLiteral("ChargeEndThreshold")))};
}

bool UPowerChargeThreshold::enable(bool on) {
    // One request at a time: true means that enableFinished will follow unless the object is
    // destroyed first, false that nothing was sent.
    if (!battery_ || enabling_) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, battery_->path(), DEVICE,
                                                       QStringLiteral("EnableChargeThreshold"));
    call << on;
    enabling_ = true;
    auto* watcher =
        new QDBusPendingCallWatcher(connection_.asyncCall(call, int(ENABLE_TIMEOUT.count())), this);
    // The path is copied because battery_ may be reset by an owner change while the call is
    // pending.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path = *battery_](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                enabling_ = false;
                const QDBusPendingReply<> reply = *finished;
                // The properties as UPower applied them, before the answer is told.
                readDevice(path);
                Q_EMIT enableFinished(reply.isError() ? reply.error().message() : QString());
            });
    return true;
}

void UPowerChargeThreshold::readDevices() {
    const QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, MANAGER_PATH, MANAGER,
                                                             QStringLiteral("EnumerateDevices"));
    auto* watcher =
        new QDBusPendingCallWatcher(connection_.asyncCall(call, int(CALL_TIMEOUT.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QList<QDBusObjectPath>> reply = *finished;
                const QList<QDBusObjectPath> paths =
                    reply.isError() ? QList<QDBusObjectPath>() : reply.value();
                // Counts the replies still due; it is shared because the callbacks outlive this
                // handler. With three devices it goes 3, 2, 1, 0, and the last reply emits
                // devicesRead, whatever order they come in.
                auto remaining = std::make_shared<qsizetype>(paths.size());
                // With no devices, or a failed listing, no callback would ever run, so the signal
                // is sent here.
                if (paths.isEmpty()) {
                    Q_EMIT devicesRead();
                }
                for (const QDBusObjectPath& path : paths) {
                    readDevice(path, [this, remaining] {
                        if (--*remaining == 0) {
                            Q_EMIT devicesRead();
                        }
                    });
                }
            });
}

void UPowerChargeThreshold::readDevice(const QDBusObjectPath& path, std::function<void()> then) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(SERVICE, path.path(), PROPERTIES, QStringLiteral("GetAll"));
    call << DEVICE;
    auto* watcher =
        new QDBusPendingCallWatcher(connection_.asyncCall(call, int(CALL_TIMEOUT.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path, then](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QVariantMap> reply = *finished;
                if (!reply.isError()) {
                    adopt(path, reply.value());
                }
                // Runs after a failed read too, or the count in readDevices() would never reach
                // zero; it comes after adopt(), so the new properties are in place by then.
                if (then) {
                    then();
                }
            });
}

void UPowerChargeThreshold::adopt(const QDBusObjectPath& path, const QVariantMap& properties) {
    // The machine's own battery, and only one that has the threshold API at all.
    const bool battery = properties.value(QStringLiteral("Type")).toUInt() == BATTERY_TYPE &&
                         properties.value(QStringLiteral("PowerSupply")).toBool() &&
                         properties.contains(QStringLiteral("ChargeThresholdSupported"));
    // The first suitable battery to reply is kept until the service's owner changes. A later reply
    // for the same path replaces the whole property map; one for a second battery is ignored.
    if (battery && (!battery_ || *battery_ == path)) {
        battery_ = path;
        properties_ = properties;
        Q_EMIT changed();
    }
}

void UPowerChargeThreshold::propertiesChanged(const QString& interface, const QVariantMap& values,
                                              const QStringList&, const QDBusMessage& message) {
    if (interface != DEVICE || !battery_ || message.path() != battery_->path()) {
        return;
    }
    // The signal carries only the values that changed, so they are merged into the copy; replacing
    // the map would lose the others, such as ChargeThresholdSupported.
    for (auto property = values.begin(); property != values.end(); ++property) {
        properties_.insert(property.key(), property.value());
    }
    Q_EMIT changed();
}
