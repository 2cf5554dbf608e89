#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <chrono>
#include <optional>

class QDBusServiceWatcher;

// A local copy of UPower's devices and their properties, kept in step by the daemon's signals
// (DeviceAdded, DeviceRemoved and each device's PropertiesChanged), so that reading the devices
// costs no round trip. The copy belongs to one run of the daemon: it stops being current when the
// daemon's name changes owner (it quit, crashed or was replaced), and signals from anyone but the
// owner it was read from are ignored.
class UPowerDeviceMirror final : public QObject {
    Q_OBJECT

public:
    // Subscribes on connection, which must stay open while the mirror lives.
    explicit UPowerDeviceMirror(const QDBusConnection& connection, QObject* parent = nullptr);
    ~UPowerDeviceMirror() override;

    UPowerDeviceMirror(const UPowerDeviceMirror&) = delete;
    UPowerDeviceMirror& operator=(const UPowerDeviceMirror&) = delete;

    // Whether the copy stands for the running daemon; when not, it must be read in full.
    bool isCurrent() const { return !owner_.isEmpty(); }
    // Whether the daemon may be on the bus: false from a reading that found its name without an
    // owner until the bus announces one, so that a machine without UPower is not asked at every
    // tick.
    bool daemonMayBeRunning() const { return !nameUnowned_; }
    void setNameUnowned() { nameUnowned_ = true; }
    // The unique bus name of the daemon the copy was read from, empty when not current.
    const QString& owner() const { return owner_; }
    // Changes with every change to the copy, so that what is made from it can be kept.
    quint64 generation() const { return generation_; }
    // How long the daemon has been silent: since the full reading or its last signal; absent
    // when the copy is not current.
    std::optional<std::chrono::milliseconds> silence() const;

    // The copy as a full reading gave it: the devices in order (the display device last), each
    // with its properties or absent where they could not be read.
    void reset(const QString& owner, const QList<QDBusObjectPath>& paths,
               const QList<std::optional<QVariantMap>>& properties);
    void invalidate();

    // Devices whose properties are missing or incomplete and must be read again.
    QList<QDBusObjectPath> staleDevices() const;
    void update(const QDBusObjectPath& path, const std::optional<QVariantMap>& properties);

    const QList<QDBusObjectPath>& devices() const { return paths_; }
    // The properties of the devices in order, absent where they are not known.
    QList<std::optional<QVariantMap>> properties() const;

private Q_SLOTS:
    void deviceAdded(const QDBusObjectPath& path, const QDBusMessage& message);
    void deviceRemoved(const QDBusObjectPath& path, const QDBusMessage& message);
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated, const QDBusMessage& message);

private:
    bool fromOwner(const QDBusMessage& message) const;
    void ownerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);

    QDBusConnection connection_;
    QDBusServiceWatcher* watcher_;
    QString owner_;
    bool nameUnowned_ = false;
    quint64 generation_ = 0;
    QElapsedTimer heard_;
    QList<QDBusObjectPath> paths_;
    QHash<QString, QVariantMap> properties_;
    QSet<QString> stale_;
};
