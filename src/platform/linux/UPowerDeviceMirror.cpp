/*
 * Holds the daemon's devices in memory: reset() fills the copy, and the bus signals then change it
 * in place. No handler here calls the daemon. What a signal leaves incomplete is put in stale_,
 * for the caller to fetch by staleDevices() and hand back through update(). Everything hangs on
 * owner_: while it is empty the device signals are dropped, and reset() is what sets it again.
 * Changes to the copy raise generation_, which lets a caller cache what it derives.
 */
#include "UPowerDeviceMirror.h"

#include <QDBusServiceWatcher>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.UPower");
const QString DAEMON_PATH = QStringLiteral("/org/freedesktop/UPower");
const QString DEVICE_INTERFACE = QStringLiteral("org.freedesktop.UPower.Device");
const QString PROPERTIES_INTERFACE = QStringLiteral("org.freedesktop.DBus.Properties");
} // namespace

UPowerDeviceMirror::UPowerDeviceMirror(const QDBusConnection& connection, QObject* parent)
    : QObject(parent)
    , connection_(connection)
    , watcher_(new QDBusServiceWatcher(SERVICE, connection_,
                                       QDBusServiceWatcher::WatchForOwnerChange, this)) {
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &UPowerDeviceMirror::ownerChanged);
    // QtDBus takes its slots by signature only.
    connection_.connect(SERVICE, DAEMON_PATH, SERVICE, QStringLiteral("DeviceAdded"), this,
                        SLOT(deviceAdded(QDBusObjectPath, QDBusMessage)));
    connection_.connect(SERVICE, DAEMON_PATH, SERVICE, QStringLiteral("DeviceRemoved"), this,
                        SLOT(deviceRemoved(QDBusObjectPath, QDBusMessage)));
    // Every object of the daemon: the devices come and go, one match serves them all.
    connection_.connect(SERVICE, QString(), PROPERTIES_INTERFACE,
                        QStringLiteral("PropertiesChanged"), this,
                        SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
}

// Each disconnect repeats the arguments of its connect in the constructor, since QtDBus finds the
// subscription by them; a change to one needs the same change to the other.
UPowerDeviceMirror::~UPowerDeviceMirror() {
    connection_.disconnect(SERVICE, DAEMON_PATH, SERVICE, QStringLiteral("DeviceAdded"), this,
                           SLOT(deviceAdded(QDBusObjectPath, QDBusMessage)));
    connection_.disconnect(SERVICE, DAEMON_PATH, SERVICE, QStringLiteral("DeviceRemoved"), this,
                           SLOT(deviceRemoved(QDBusObjectPath, QDBusMessage)));
    connection_.disconnect(
        SERVICE, QString(), PROPERTIES_INTERFACE, QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
}

// Matches properties to paths by index. A missing or absent entry makes its device stale: three
// paths with {map, absent} leave the second and the third to be read again.
void UPowerDeviceMirror::reset(const QString& owner, const QList<QDBusObjectPath>& paths,
                               const QList<std::optional<QVariantMap>>& properties) {
    owner_ = owner;
    paths_ = paths;
    properties_.clear();
    stale_.clear();
    for (int index = 0; index < paths.size(); ++index) {
        const QString& path = paths[index].path();
        if (index < properties.size() && properties[index]) {
            properties_.insert(path, *properties[index]);
        } else {
            stale_.insert(path);
        }
    }
    heard_.start();
    ++generation_;
}

std::optional<std::chrono::milliseconds> UPowerDeviceMirror::silence() const {
    // heard_ keeps running after invalidate(), so the owner check is what makes the silence absent
    // then.
    if (owner_.isEmpty() || !heard_.isValid()) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(heard_.elapsed());
}

// Clears the owner only: devices() and properties() still give the old copy until reset(), so
// callers must ask isCurrent() first. A second call in a row leaves generation_ alone.
void UPowerDeviceMirror::invalidate() {
    if (!owner_.isEmpty()) {
        owner_.clear();
        ++generation_;
    }
}

QList<QDBusObjectPath> UPowerDeviceMirror::staleDevices() const {
    QList<QDBusObjectPath> stale;
    // Walks paths_ because stale_ has no order; the result keeps the order of the devices.
    for (const QDBusObjectPath& path : paths_) {
        if (stale_.contains(path.path())) {
            stale.append(path);
        }
    }
    return stale;
}

void UPowerDeviceMirror::update(const QDBusObjectPath& path,
                                const std::optional<QVariantMap>& properties) {
    // An answer for a device no longer listed is dropped, so it cannot leave properties behind
    // that no path leads to.
    if (!paths_.contains(path)) {
        return;
    }
    if (properties) {
        properties_.insert(path.path(), *properties);
        stale_.remove(path.path());
    } else {
        // After a failed reading the old values go too, and the device stays in stale_ for the
        // next attempt.
        properties_.remove(path.path());
        stale_.insert(path.path());
    }
    ++generation_;
}

QList<std::optional<QVariantMap>> UPowerDeviceMirror::properties() const {
    QList<std::optional<QVariantMap>> list;
    list.reserve(paths_.size());
    for (const QDBusObjectPath& path : paths_) {
        // A stale device counts as absent even when a map is held, because some of its values may
        // be outdated.
        const auto found = properties_.constFind(path.path());
        list.append(found != properties_.constEnd() && !stale_.contains(path.path())
                        ? std::optional(*found)
                        : std::nullopt);
    }
    return list;
}

bool UPowerDeviceMirror::fromOwner(const QDBusMessage& message) const {
    // Compares unique bus names, not the well-known one. The empty check keeps a message without a
    // sender from matching a cleared owner_.
    return !owner_.isEmpty() && message.service() == owner_;
}

// The signal brings a path without properties, so the device starts out stale. With two paths
// held, the new one goes in at index 1 and the display device moves to index 2.
void UPowerDeviceMirror::deviceAdded(const QDBusObjectPath& path, const QDBusMessage& message) {
    if (!fromOwner(message)) {
        return;
    }
    // Restarted before the duplicate check: even a signal that changes nothing shows that the
    // daemon is alive.
    heard_.start();
    if (paths_.contains(path)) {
        return;
    }
    // Listed devices come before the display device, which a full reading appends last.
    paths_.insert(paths_.isEmpty() ? 0 : paths_.size() - 1, path);
    stale_.insert(path.path());
    ++generation_;
}

void UPowerDeviceMirror::deviceRemoved(const QDBusObjectPath& path, const QDBusMessage& message) {
    if (!fromOwner(message)) {
        return;
    }
    heard_.start();
    if (!paths_.removeOne(path)) {
        return;
    }
    properties_.remove(path.path());
    stale_.remove(path.path());
    ++generation_;
}

void UPowerDeviceMirror::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                           const QStringList& invalidated,
                                           const QDBusMessage& message) {
    const QString path = message.path();
    if (!fromOwner(message)) {
        return;
    }
    heard_.start();
    if (interface != DEVICE_INTERFACE || !paths_.contains(QDBusObjectPath(path))) {
        return;
    }
    const auto found = properties_.find(path);
    // Without a map the changes are not kept, as a partial map would pass for a complete one. Such
    // a device is already in stale_ and will be read whole.
    if (found != properties_.end()) {
        for (auto change = changed.constBegin(); change != changed.constEnd(); ++change) {
            found->insert(change.key(), change.value());
        }
    }
    // A property named without its value is to be asked for.
    if (!invalidated.isEmpty()) {
        stale_.insert(path);
    }
    ++generation_;
}

void UPowerDeviceMirror::ownerChanged(const QString&, const QString&, const QString& newOwner) {
    // Gone or replaced: the copy was of a daemon that no longer answers for the name.
    invalidate();
    // A new owner lifts the flag as well, so a daemon that starts later is asked again.
    nameUnowned_ = newOwner.isEmpty();
}
