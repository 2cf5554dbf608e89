/*
 * Runs a dbus-daemon on a socket and configuration file unique to the object, and hands out
 * connections to it. The constructor does all the starting: it writes the configuration, launches
 * the daemon and reads the address it prints. address_ is set last, so each earlier return leaves
 * it empty and error_ filled. settle() and property() both go through call(), which keeps the
 * event loop running while it waits.
 */
#include "PrivateSessionBus.h"

#include "EventQueue.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>

namespace {
const char* const CONFIG = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

PrivateSessionBus::PrivateSessionBus() {
    const QString envDir = qEnvironmentVariable("PELLUM_TEST_ENV_DIR");
    if (envDir.isEmpty()) {
        error_ = QStringLiteral("PELLUM_TEST_ENV_DIR is not set: run the test through ctest");
        return;
    }
    // Unique per daemon, so that a test can run several one after another.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString socket = QDir(envDir).filePath(QStringLiteral("bus-%1.sock").arg(tag));
    const QString configPath = QDir(envDir).filePath(QStringLiteral("bus-%1.conf").arg(tag));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(CONFIG).arg(socket).toUtf8()) < 0) {
        error_ = QStringLiteral("cannot write %1").arg(configPath);
        return;
    }
    config.close();
    daemon_.setProgram(QStringLiteral("dbus-daemon"));
    // --nofork keeps the daemon a direct child, so that the destructor can end it through daemon_.
    daemon_.setArguments({QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                          QStringLiteral("--print-address")});
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start();
    if (!daemon_.waitForStarted(5000)) {
        error_ = QStringLiteral("dbus-daemon did not start: %1").arg(daemon_.errorString());
        return;
    }
    // Waits for a whole line, since one read may bring only a part of it; the loop ends when
    // nothing comes for five seconds or the daemon closes its output.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon printed no address");
        return;
    }
    address_ = address;
}

PrivateSessionBus::~PrivateSessionBus() {
    // Qt keeps a named connection open until it is disconnected by name, so those made by
    // connect() are released here, before the daemon ends.
    for (const QString& name : std::as_const(connections_)) {
        QDBusConnection::disconnectFromBus(name);
    }
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
}

QDBusConnection PrivateSessionBus::connect(const QString& name) {
    // Qt's connection names are shared by the whole process. The address keeps the same name on
    // two buses apart; on one bus each connection needs a name of its own.
    const QString unique = name + QLatin1Char('-') + address_;
    connections_.append(unique);
    return QDBusConnection::connectToBus(address_, unique);
}

QDBusMessage PrivateSessionBus::call(QDBusConnection& connection, const QDBusMessage& message) {
    // The call itself times out after 10 s, sooner than the 15 s wait below, so a silent peer ends
    // in an error reply.
    QDBusPendingCallWatcher watcher(connection.asyncCall(message, 10'000));
    if (!watcher.isFinished()) {
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        finished.wait(15'000);
    }
    return watcher.reply();
}

bool PrivateSessionBus::settle(QDBusConnection& connection, const QString& peer) {
    // The bus keeps the order of one sender's messages, so whatever the peer sent before its
    // answer has arrived ahead of it.
    const QDBusMessage reply =
        call(connection, QDBusMessage::createMethodCall(peer, QStringLiteral("/"),
                                                        QStringLiteral("org.freedesktop.DBus.Peer"),
                                                        QStringLiteral("Ping")));
    return reply.type() == QDBusMessage::ReplyMessage && flushEvents();
}

QVariant PrivateSessionBus::property(QDBusConnection& connection, const QString& service,
                                     const QString& path, const QString& interface,
                                     const QString& name) {
    QDBusMessage get =
        QDBusMessage::createMethodCall(service, path, "org.freedesktop.DBus.Properties", "Get");
    get << interface << name;
    const QDBusMessage reply = call(connection, get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    // Get wraps the value in a D-Bus variant; the caller receives the plain value inside.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}
