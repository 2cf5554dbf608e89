#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>

// A dbus-daemon of the test's own, listening in PELLUM_TEST_ENV_DIR, with no activatable
// services: nothing on it but what the test puts there. Stopped with the fixture.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    // False (with the reason in error()) when the daemon did not start.
    bool isRunning() const { return !address_.isEmpty(); }
    QString error() const { return error_; }
    QString address() const { return address_; }

    // A new connection of its own, as a separate program would have.
    QDBusConnection connect(const QString& name);

    // Sends the call and runs the event loop until the reply (or an error) arrives, so that
    // objects of this thread on another connection can answer it.
    static QDBusMessage call(QDBusConnection& connection, const QDBusMessage& message);
    // A round trip to the peer (org.freedesktop.DBus.Peer.Ping from the connection) and then
    // flushEvents(): after it, every message the peer sent before it answered has been delivered
    // here, so a test can assert that nothing more came without waiting a fixed time. False when
    // the peer did not answer.
    [[nodiscard]] static bool settle(QDBusConnection& connection, const QString& peer);
    // A property of a remote object through org.freedesktop.DBus.Properties.Get; invalid on error.
    static QVariant property(QDBusConnection& connection, const QString& service,
                             const QString& path, const QString& interface, const QString& name);

private:
    QProcess daemon_;
    QString address_;
    QString error_;
    QStringList connections_;
};
