#include "PrivateSessionBus.h"
#include "PrivateXServer.h"

#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <memory>

// The live switch of the colour scheme against the real xdg-desktop-portal and its GTK backend on
// a private bus. The backend reads the GNOME setting color-scheme, kept here in a keyfile under
// the test's own folder. The follower runs in a fresh process, as the program does: nothing there
// has registered QtDBus's types before the portal's signal is connected.
class PortalLiveTest : public QObject {
    Q_OBJECT

    QProcessEnvironment environment_;
    std::unique_ptr<PrivateXServer> display_;
    QProcess backend_;
    QProcess portal_;
    QProcess follower_;

    bool setScheme(const char* scheme) {
        QProcess gsettings;
        gsettings.setProcessEnvironment(environment_);
        gsettings.setProcessChannelMode(QProcess::ForwardedChannels);
        gsettings.start(QStringLiteral("gsettings"),
                        {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                         QStringLiteral("color-scheme"), QLatin1String(scheme)});
        return gsettings.waitForFinished(10'000) && gsettings.exitCode() == 0;
    }

    // Waits for the follower to print the scheme as its next line.
    QByteArray nextScheme() {
        while (!follower_.canReadLine()) {
            if (!follower_.waitForReadyRead(10'000)) {
                return "(nothing within 10 s)";
            }
        }
        return follower_.readLine().trimmed();
    }

    static void stop(QProcess& process) {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished();
            }
        }
    }

private Q_SLOTS:
    void cleanup() {
        stop(follower_);
        stop(portal_);
        stop(backend_);
        display_.reset();
    }

    void schemeFollowsTheDesktopSetting() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        display_ = std::make_unique<PrivateXServer>(QSize(320, 240));
        QVERIFY2(display_->isRunning(), qPrintable(display_->error()));

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment_.insert(QStringLiteral("DISPLAY"), display_->display());
        environment_.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
        environment_.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment_.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        QVERIFY(setScheme("default"));

        QDBusConnection watcher = bus.connect(QStringLiteral("watcher"));
        for (QProcess* process : {&backend_, &portal_}) {
            process->setProcessEnvironment(environment_);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->setStandardOutputFile(QProcess::nullDevice());
        }
        backend_.start(QStringLiteral("/usr/libexec/xdg-desktop-portal-gtk"), {});
        QVERIFY2(backend_.waitForStarted(), "xdg-desktop-portal-gtk is missing");
        QTRY_VERIFY_WITH_TIMEOUT(watcher.interface()->isServiceRegistered(
                                     QStringLiteral("org.freedesktop.impl.portal.desktop.gtk")),
                                 15'000);
        portal_.start(QStringLiteral("/usr/libexec/xdg-desktop-portal"), {});
        QVERIFY2(portal_.waitForStarted(), "xdg-desktop-portal is missing");
        QTRY_VERIFY_WITH_TIMEOUT(watcher.interface()->isServiceRegistered(
                                     QStringLiteral("org.freedesktop.portal.Desktop")),
                                 15'000);

        QProcessEnvironment followerEnvironment = environment_;
        followerEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        follower_.setProcessEnvironment(followerEnvironment);
        follower_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        follower_.start(QStringLiteral(PORTAL_APPEARANCE_PROBE), {});
        QVERIFY(follower_.waitForStarted());
        // First what Read says, then every change as the desktop's setting moves.
        QByteArray first = nextScheme();
        if (first == "none") { // before the reply of Read
            first = nextScheme();
        }
        QCOMPARE(first, QByteArray("no-preference"));
        QVERIFY(setScheme("prefer-dark"));
        QCOMPARE(nextScheme(), QByteArray("prefer-dark"));
        QVERIFY(setScheme("prefer-light"));
        QCOMPARE(nextScheme(), QByteArray("prefer-light"));
        QVERIFY(setScheme("default"));
        QCOMPARE(nextScheme(), QByteArray("no-preference"));
    }
};

QTEST_GUILESS_MAIN(PortalLiveTest)
#include "tst_portallive.moc"
