/*
 * Brings up a dbus-daemon and then upowerd on it, as child processes that share one folder for
 * their files. startBus() has to succeed before startDaemon(), which points upowerd at the bus's
 * socket and counts it as started only once nameOwned() finds its name there. Both starts poll
 * with short sleeps against a deadline. nameOwned() and answers() each use a short-lived
 * connection, and the destructor ends upowerd before the bus.
 */
#include "PrivateUPower.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <csignal>

namespace {
constexpr int START_TIMEOUT_MS = 10'000;
const QString UPOWER = QStringLiteral("org.freedesktop.UPower");
} // namespace

PrivateUPower::PrivateUPower(const QString& folder) : folder_(folder) {}

PrivateUPower::~PrivateUPower() {
    killDaemon();
    if (bus_.state() != QProcess::NotRunning) {
        bus_.kill();
        bus_.waitForFinished();
    }
}

QString PrivateUPower::busAddress() const {
    return QStringLiteral("unix:path=") + folder_ + QStringLiteral("/bus.sock");
}

bool PrivateUPower::startBus(QString* why) {
    // A socket left by an earlier bus in the same folder would pass for this one's.
    QFile::remove(folder_ + QStringLiteral("/bus.sock"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the bus daemon runs without the preload; startDaemon() leaves the variable in place for
    // upowerd.
    environment.remove(QStringLiteral("LD_PRELOAD"));
    bus_.setProcessEnvironment(environment);
    bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--nopidfile"), QStringLiteral("--address=") + busAddress()});
    if (!bus_.waitForStarted()) {
        *why = QStringLiteral("dbus-daemon does not start: ") + bus_.errorString();
        return false;
    }
    const QDeadlineTimer deadline(START_TIMEOUT_MS);
    // waitForStarted() only tells that the process runs. The daemon creates its socket a little
    // later, and the file's appearance shows that.
    while (!deadline.hasExpired()) {
        if (QFile::exists(folder_ + QStringLiteral("/bus.sock"))) {
            return true;
        }
        QThread::msleep(10);
    }
    *why = QStringLiteral("dbus-daemon made no socket");
    return false;
}

bool PrivateUPower::nameOwned() const {
    const QString name = QStringLiteral("pellum-test-probe");
    bool owned = false;
    {
        // The inner block destroys this handle before disconnectFromBus() below: a connection
        // closes only when its last handle is gone.
        QDBusConnection probe = QDBusConnection::connectToBus(busAddress(), name);
        // interface() is null on a connection that failed, so isConnected() has to be tested
        // first.
        owned = probe.isConnected() && probe.interface()->isServiceRegistered(UPOWER).value();
    }
    QDBusConnection::disconnectFromBus(name);
    return owned;
}

bool PrivateUPower::startDaemon(QString* why) {
    QFile config(folder_ + QStringLiteral("/upower.conf"));
    // UsePercentageForPolicy makes upowerd judge by charge instead of remaining time: low at 10
    // percent, critical at 3, action at 2.
    if (!config.open(QIODevice::WriteOnly) ||
        config.write("[UPower]\nEnableWattsUpPro=false\nNoPollBatteries=false\n"
                     "UsePercentageForPolicy=true\nPercentageLow=10\nPercentageCritical=3\n"
                     "PercentageAction=2\nCriticalPowerAction=HybridSleep\n") < 0) {
        *why = QStringLiteral("cannot write upower.conf");
        return false;
    }
    // Closing flushes the buffered text to disk before upowerd reads it.
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // upowerd takes its name on the system bus; this variable makes the private bus that one.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress());
    environment.insert(QStringLiteral("UPOWER_CONF_FILE_NAME"), config.fileName());
    environment.insert(QStringLiteral("UPOWER_HISTORY_DIR"), folder_ + QStringLiteral("/history"));
    environment.insert(QStringLiteral("SYSTEMD_DEVICE_VERIFY_SYSFS"), QStringLiteral("0"));
    daemon_.setProcessEnvironment(environment);
    // Both streams go to one file, so both append: truncating would lose the other's lines, and
    // those of a daemon started earlier in this folder.
    daemon_.setStandardOutputFile(folder_ + QStringLiteral("/upowerd.log"), QIODevice::Append);
    daemon_.setStandardErrorFile(folder_ + QStringLiteral("/upowerd.log"), QIODevice::Append);
    daemon_.start(QStringLiteral("/usr/libexec/upowerd"),
                  {QStringLiteral("-v"), QStringLiteral("-r")});
    if (!daemon_.waitForStarted()) {
        *why = QStringLiteral("upowerd does not start: ") + daemon_.errorString();
        return false;
    }
    const QDeadlineTimer deadline(START_TIMEOUT_MS);
    while (!deadline.hasExpired()) {
        if (nameOwned()) {
            return true;
        }
        // A daemon that has ended can no longer take the name, so the rest of the 10 s is not
        // waited out.
        if (daemon_.state() == QProcess::NotRunning) {
            break;
        }
        QThread::msleep(20);
    }
    *why = QStringLiteral("upowerd did not take its name; see ") + folder_ +
           QStringLiteral("/upowerd.log");
    return false;
}

void PrivateUPower::killDaemon() {
    if (daemon_.state() != QProcess::NotRunning) {
        // SIGKILL also ends a daemon stopped by freezeDaemon(); a SIGTERM would stay pending until
        // it was thawed.
        daemon_.kill();
        daemon_.waitForFinished();
    }
}

void PrivateUPower::freezeDaemon() {
    // Without a running process processId() is 0, and kill() with 0 would stop the test's whole
    // process group.
    if (daemon_.state() == QProcess::Running) {
        ::kill(pid_t(daemon_.processId()), SIGSTOP);
    }
}

void PrivateUPower::thawDaemon() {
    if (daemon_.state() == QProcess::Running) {
        ::kill(pid_t(daemon_.processId()), SIGCONT);
    }
}

bool PrivateUPower::answers(QString* why) const {
    const QString name = QStringLiteral("pellum-test-caller");
    QDBusMessage reply;
    {
        QDBusConnection caller = QDBusConnection::connectToBus(busAddress(), name);
        // A timeout or a failed connection also comes back as an error message, so the one type
        // check below covers them.
        reply = caller.call(
            QDBusMessage::createMethodCall(UPOWER, QStringLiteral("/org/freedesktop/UPower"),
                                           UPOWER, QStringLiteral("EnumerateDevices")),
            QDBus::Block, 30'000);
    }
    QDBusConnection::disconnectFromBus(name);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        *why = QStringLiteral("upowerd did not answer: ") + reply.errorName() +
               QStringLiteral(" ") + reply.errorMessage();
        return false;
    }
    return true;
}
