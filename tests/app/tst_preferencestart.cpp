/*
 * Runs the built Pellum program as a child process with a configuration folder prepared so that
 * the preference file cannot be used, and judges it from outside: exit code, standard error and
 * the calls the mock notification server wrote to its log. startDesktop() comes first, as
 * startPellum() passes the address of its private bus on through the environment. Mock server and
 * program meet on that bus, away from the session bus of whoever runs the tests.
 */
#include "PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>

// The tray program's start with a preference file it cannot use as it is, as a user started
// at login meets it: told on the desktop (python3-dbusmock's notification server on a private
// session bus) and in the log, and started wherever the file's state allows.
class PreferenceStartTest : public QObject {
    Q_OBJECT

    QString folder(const QString& name) const {
        return qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QLatin1Char('/') + name;
    }

    // Pellum's Notify calls as the mock server logged them.
    static QByteArray notifications(const QString& log) {
        QFile file(log);
        // A log that does not exist yet reads as empty, which lets callers poll it as "nothing
        // told so far".
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    struct Desktop {
        PrivateSessionBus bus;
        QProcess server;
        QString log;
        ~Desktop() {
            // The destructor body runs before the members are destroyed, so the server is killed
            // and reaped while its bus object still exists. Where no server was started, both
            // calls do nothing.
            server.kill();
            server.waitForFinished();
        }
    };

    // A session bus with a notification server on it, or without one.
    bool startDesktop(Desktop& desktop, bool withServer, const QString& log) {
        if (!desktop.bus.isRunning()) {
            qWarning("%s", qPrintable(desktop.bus.error()));
            return false;
        }
        if (!withServer) {
            return true;
        }
        desktop.log = log;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop.bus.address());
        desktop.server.setProcessEnvironment(environment);
        desktop.server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        desktop.server.start(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                              QStringLiteral("--template"), QStringLiteral("notification_daemon"),
                              QStringLiteral("-l"), log});
        if (!desktop.server.waitForStarted()) {
            return false;
        }
        QDBusConnection probe = desktop.bus.connect(QStringLiteral("probe"));
        const QDeadlineTimer deadline(20'000);
        // A started process is not yet a service on the bus, so this waits until the notification
        // name is owned. It gives up after 20 seconds, or early when the server process has ended,
        // and the last query below decides the result.
        while (!probe.interface()
                    ->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"))
                    .value() &&
               !deadline.hasExpired() && desktop.server.state() == QProcess::Running) {
            QTest::qWait(20);
        }
        return probe.interface()
            ->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"))
            .value();
    }

    static void startPellum(QProcess& pellum, const Desktop& desktop, const QString& configHome) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop.bus.address());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        pellum.setProcessEnvironment(environment);
        // Returns without waiting for the program to start; a failed start shows up in the
        // caller's own wait.
        pellum.start(QStringLiteral(PELLUM_EXECUTABLE), {});
    }

private Q_SLOTS:
    // A file that cannot be used at all (here its folder cannot be made) ends the start, with
    // the reason in the log and, where a server runs, on the desktop.
    void anUnusableFileEndsTheStartAndSaysSo_data() {
        QTest::addColumn<bool>("withServer");
        QTest::newRow("with a notification server") << true;
        QTest::newRow("without one") << false;
    }

    void anUnusableFileEndsTheStartAndSaysSo() {
        QFETCH(bool, withServer);
        Desktop desktop;
        // The tag becomes part of the file names, "without one" giving without-one-config, so the
        // two rows share no files.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QVERIFY(startDesktop(desktop, withServer, folder(tag + "-notifications.log")));
        const QString configHome = folder(tag + "-config");
        // An ordinary file takes the place of the configuration folder. No folder can be made
        // beneath a file, whatever the permissions, so the failure does not depend on the user
        // running the test.
        QFile blocker(configHome);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QProcess pellum;
        startPellum(pellum, desktop, configHome);
        QVERIFY(pellum.waitForFinished(30'000));
        QCOMPARE(pellum.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pellum.exitCode(), 1);
        const QString path = configHome + "/org.pellum.Pellum.conf";
        const QByteArray errors = pellum.readAllStandardError();
        QVERIFY2(errors.contains(("org.pellum.Pellum.preferences: error: Cannot use the preference "
                                  "file " +
                                  path + ": its folder cannot be created; Pellum does not start")
                                     .toUtf8()),
                 errors.constData());
        if (withServer) {
            // The log is read once, with no polling: the notification has to be logged by the time
            // the program has ended.
            const QByteArray told = notifications(desktop.log);
            QVERIFY2(told.contains("Notify \"Pellum\" 0 \"org.pellum.Pellum\" \"Pellum cannot "
                                   "start\" \"Pellum cannot use its settings file " +
                                   path.toUtf8() + ": its folder cannot be created.\""),
                     told.constData());
        }
    }

    // A folder where the file belongs: Pellum starts with its defaults and says so.
    void aFolderInPlaceStartsWithTheDefaultsAndSaysSo() {
        Desktop desktop;
        QVERIFY(startDesktop(desktop, true, folder("folder-notifications.log")));
        const QString configHome = folder("folder-config");
        const QString path = configHome + "/org.pellum.Pellum.conf";
        QVERIFY(QDir().mkpath(path));

        QProcess pellum;
        startPellum(pellum, desktop, configHome);
        // The program keeps running here, so there is no exit to wait for; the log is polled for a
        // short phrase, and the full text is checked afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(notifications(desktop.log)
                                     .contains("Pellum cannot save its "
                                               "settings"),
                                 30'000);
        QCOMPARE(pellum.state(), QProcess::Running);
        const QByteArray told = notifications(desktop.log);
        QVERIFY2(told.contains("\"Pellum cannot use its settings file " + path.toUtf8() +
                               ": a folder stands in its place. It started with the default "
                               "settings and saves them as soon as the file can be written.\""),
                 told.constData());
        // SIGTERM has to lead to an ordinary end with code 0. Standard error is read after that
        // end, when all the output is there.
        QVERIFY(::kill(pid_t(pellum.processId()), SIGTERM) == 0);
        QVERIFY(pellum.waitForFinished(30'000));
        QCOMPARE(pellum.exitCode(), 0);
        const QByteArray errors = pellum.readAllStandardError();
        QVERIFY2(errors.contains(("org.pellum.Pellum.preferences: warning: The preference file " +
                                  path + " cannot be used (a folder stands in its place)")
                                     .toUtf8()),
                 errors.constData());
        // The folder must still be there: neither running nor quitting may replace it with a file.
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(PreferenceStartTest)
#include "tst_preferencestart.moc"
