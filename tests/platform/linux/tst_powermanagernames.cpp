/*
 * Checks that PowerManagerNames counts a power manager as running while at least one of the known
 * names is owned on the session bus. A second connection to a private bus plays the desktop by
 * taking and releasing names, and a spy on runningChanged shows when this was noticed.
 */
#include "PowerManagerNames.h"
#include "PrivateSessionBus.h"

#include <QSignalSpy>
#include <QTest>

// The desktops' power managers as the session bus shows them: each owns its name while it runs.
class PowerManagerNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nameOwnedAtStart_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("GNOME") << "org.gnome.SettingsDaemon.Power";
        QTest::newRow("KDE") << "org.kde.Solid.PowerManagement";
        QTest::newRow("Xfce") << "org.xfce.PowerManager";
        QTest::newRow("PowerDevil's and Xfce's older name") << "org.freedesktop.PowerManagement";
    }

    void nameOwnedAtStart() {
        QFETCH(QString, name);
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        QDBusConnection desktop = bus.connect("power-manager");
        // Owned before the watching side exists, so no change of owner will announce it: names
        // already on the bus have to be asked for.
        QVERIFY(desktop.registerService(name));
        PowerManagerNames names(bus.connect("pellum"));
        QSignalSpy running(&names, &DesktopPowerManager::runningChanged);
        // The spy is attached after construction, so this passes only if the first report comes
        // later, from the event loop.
        QVERIFY(running.wait(10'000));
        QVERIFY(names.isRunning());
        QVERIFY(desktop.unregisterService(name));
        QVERIFY(running.wait(10'000));
        QVERIFY(!names.isRunning());
    }

    // Running while any of them runs; names that are no power manager's do not count.
    void comeAndGo() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        PowerManagerNames names(bus.connect("pellum"));
        QSignalSpy running(&names, &DesktopPowerManager::runningChanged);
        QDBusConnection kde = bus.connect("powerdevil");
        // Never released in this test: if this longer name counted, isRunning() would still be
        // true at the end.
        QVERIFY(kde.registerService("org.kde.Solid.PowerManagementX"));
        QVERIFY(kde.registerService("org.kde.Solid.PowerManagement"));
        QVERIFY(kde.registerService("org.freedesktop.PowerManagement"));
        QTRY_COMPARE(running.count(), 1);
        QVERIFY(kde.unregisterService("org.kde.Solid.PowerManagement"));
        QVERIFY(names.isRunning()); // the older name is still owned
        QVERIFY(kde.unregisterService("org.freedesktop.PowerManagement"));
        QTRY_COMPARE(running.count(), 2);
        QVERIFY(!names.isRunning());
        QCOMPARE(running[0][0], QVariant(true));
        QCOMPARE(running[1][0], QVariant(false));
    }
};

QTEST_GUILESS_MAIN(PowerManagerNamesTest)
#include "tst_powermanagernames.moc"
