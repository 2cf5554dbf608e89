#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

// A StatusNotifierWatcher as a panel runs it: it owns org.kde.StatusNotifierWatcher on its own
// connection and records every item that registers.
class FakeStatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    static constexpr const char* SERVICE = "org.kde.StatusNotifierWatcher";

    explicit FakeStatusNotifierWatcher(QDBusConnection connection);
    ~FakeStatusNotifierWatcher() override;

    // Takes the watcher's name (as a panel starting); false when that fails.
    bool start();
    // Gives the name up (as a panel quitting).
    void stop();

    // Accepts the next registrations without listing the items, as a watcher that failed to
    // reach them does; announced, it signals each as registered and then as unregistered, as
    // GNOME Shell's extension does when it drops an item it could not reach.
    void dropRegistrations(int count, bool announced = false) {
        toDrop_ = count;
        announceDropped_ = announced;
    }
    // Lists an item that registered by its object path as "sender@path" (in the list and the
    // signals), as GNOME Shell's extension does, rather than "sender/path".
    void listPathsAsGnomeShell() { pathSeparator_ = QStringLiteral("@"); }
    // Every service that asked to register, listed or dropped, in order.
    QStringList requestedServices() const { return requested_; }

    QStringList registeredItems() const { return items_; }
    // The unique bus names that made each registration, in order.
    QStringList registeringSenders() const { return senders_; }
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service);
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& service);
    Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString& service);
    // For the test: the same, without the bus.
    void itemRegistered(const QString& service);

private:
    QDBusConnection connection_;
    QStringList items_;
    QStringList senders_;
    QStringList requested_;
    int toDrop_ = 0;
    bool announceDropped_ = false;
    QString pathSeparator_;
};
