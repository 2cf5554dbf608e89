#include "FakeStatusNotifierWatcher.h"
#include "PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

// The program as a session ends it: a running pellum, registered with a panel's watcher on a
// private bus, gets a signal and must end as its "Quit Pellum" entry does.
class QuitSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalEndsThePellumLikeQuit_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalEndsThePellumLikeQuit() {
        QFETCH(int, signalNumber);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        QDBusConnection panel = bus.connect(QStringLiteral("panel"));
        FakeStatusNotifierWatcher watcher(panel);
        QVERIFY(watcher.start());
        QSignalSpy registered(&watcher, &FakeStatusNotifierWatcher::itemRegistered);

        const QString configHome = qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                                   QStringLiteral("/quit-") + QTest::currentDataTag();
        // The demo keeps its own preferences: the user's file stays as it was, byte for byte,
        // though the demo runs another release (which it stores) and has an adapter of its own.
        const QString preferences = configHome + QStringLiteral("/org.pellum.Pellum.demo.conf");
        const QString users = configHome + QStringLiteral("/org.pellum.Pellum.conf");
        const QByteArray usersText = "[General]\nreleaseVersionNumber=0.0.9\n"
                                     "adapterNameStored=Real brick\nadapterWattsStored=45\n";
        QVERIFY(QDir().mkpath(configHome));
        QFile usersFile(users);
        QVERIFY(usersFile.open(QIODevice::WriteOnly));
        usersFile.write(usersText);
        usersFile.close();
        QProcess pellum;
        // With no umask at all, the demo's file is still the user's alone.
        pellum.setChildProcessModifier([] { ::umask(0); });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        pellum.setProcessEnvironment(environment);
        pellum.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        pellum.start(QStringLiteral(PELLUM_EXECUTABLE), {QStringLiteral("--demo")});
        QVERIFY(pellum.waitForStarted());

        QVERIFY(registered.wait(30'000));
        const QString item = registered.constFirst().constFirst().toString();
        QDBusServiceWatcher itemWatcher(item, panel, QDBusServiceWatcher::WatchForUnregistration);
        QSignalSpy gone(&itemWatcher, &QDBusServiceWatcher::serviceUnregistered);
        // A round trip on the same connection: the bus has the watcher's match rule before the
        // pellum can end, or a quick end would pass unseen.
        QVERIFY(panel.interface()->isServiceRegistered(item).value());

        // Killed by the signal's default action, the process would end with CrashExit.
        QVERIFY(::kill(pid_t(pellum.processId()), signalNumber) == 0);
        QVERIFY(pellum.waitForFinished(30'000));
        QCOMPARE(pellum.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pellum.exitCode(), 0);
        // Each of the main lines in its subsystem's category.
        const QString errors = QString::fromUtf8(pellum.readAllStandardError());
        for (const QString& line :
             {QStringLiteral("org.pellum.Pellum.battery: info: Reading the simulated battery of "
                             "the demo"),
              QStringLiteral("org.pellum.Pellum.preferences: info: Current release: 0.1.0"),
              // Logged before the item registers, so before the watcher saw it.
              QStringLiteral("org.pellum.Pellum.statusitem: info: Status notifier host: "
                             "tst_quitsignals")}) {
            QVERIFY2(errors.split(QLatin1Char('\n')).contains(line), qPrintable(errors));
        }
        QTRY_COMPARE(gone.count(), 1);

        // What the running program stored (its release, the default icons) is on disk.
        QFile file(preferences);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(saved.contains("releaseVersionNumber=0.1.0"), saved.constData());
        QVERIFY2(saved.contains("dischargingIconSelected="), saved.constData());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(preferences).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);
        QVERIFY(usersFile.open(QIODevice::ReadOnly));
        QCOMPARE(usersFile.readAll(), usersText);
    }
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "tst_quitsignals.moc"
