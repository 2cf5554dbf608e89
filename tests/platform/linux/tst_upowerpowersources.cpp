#include "BatteryDataFromIOPS.h"
#include "CapturingLogSink.h"
#include "PrivateUPower.h"
#include "UPowerPowerSources.h"
#include "UmockdevTestbed.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>
#include <limits>

namespace {

UmockdevTestbed::Attributes battery(const char* status, const char* powerNow) {
    return {{QStringLiteral("type"), QStringLiteral("Battery")},
            {QStringLiteral("present"), QStringLiteral("1")},
            {QStringLiteral("status"), QLatin1String(status)},
            {QStringLiteral("energy_now"), QStringLiteral("30000000")},
            {QStringLiteral("energy_full"), QStringLiteral("50000000")},
            {QStringLiteral("energy_full_design"), QStringLiteral("50000000")},
            {QStringLiteral("power_now"), QLatin1String(powerNow)},
            {QStringLiteral("voltage_now"), QStringLiteral("12000000")}};
}

UmockdevTestbed::Attributes mains(const char* online) {
    return {{QStringLiteral("type"), QStringLiteral("Mains")},
            {QStringLiteral("online"), QLatin1String(online)}};
}

// The types of the described sources in list order, with the internal battery's times.
QString describe(PowerSourceSnapshot& snapshot) {
    const auto sources = snapshot.sources();
    if (!sources) {
        return QStringLiteral("no list");
    }
    QStringList parts;
    for (const int source : *sources) {
        const auto description = snapshot.description(source);
        if (!description) {
            parts << QStringLiteral("no description");
            continue;
        }
        QString part = description->value(QStringLiteral("Type")).toString();
        if (part == QLatin1String("InternalBattery")) {
            part +=
                QStringLiteral("(%1/%2)")
                    .arg(description->value(QStringLiteral("Time to Empty")).toLongLong())
                    .arg(description->value(QStringLiteral("Time to Full Charge")).toLongLong());
        }
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

using Supplies = QList<UmockdevTestbed::Attributes>;
Q_DECLARE_METATYPE(Supplies)

class UPowerPowerSourcesTest : public QObject {
    Q_OBJECT

    QString folder() const { return qEnvironmentVariable("PELLUM_TEST_ENV_DIR"); }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(UmockdevTestbed::preloaded(), "run under umockdev-wrapper"); }

    void describesTheMachine_data() {
        QTest::addColumn<Supplies>("supplies");
        QTest::addColumn<QString>("expected");
        QTest::newRow("laptop on battery: 30 Wh at 10 W")
            << Supplies{mains("0"), battery("Discharging", "10000000")}
            << QStringLiteral("line-power InternalBattery(180/0) battery");
        QTest::newRow("no rate while discharging: still estimating")
            << Supplies{mains("0"), battery("Discharging", "0")}
            << QStringLiteral("line-power InternalBattery(-1/0) battery");
        QTest::newRow("two batteries: the display device is the internal one")
            << Supplies{mains("0"), battery("Discharging", "10000000"),
                        battery("Discharging", "10000000")}
            << QStringLiteral("line-power battery battery InternalBattery(180/0)");
        QTest::newRow("desktop") << Supplies{mains("1")} << QStringLiteral("line-power unknown");
    }

    void describesTheMachine() {
        QFETCH(Supplies, supplies);
        QFETCH(QString, expected);
        UmockdevTestbed testbed;
        const QStringList names{QStringLiteral("AC"), QStringLiteral("BAT0"),
                                QStringLiteral("BAT1")};
        for (int index = 0; index < supplies.size(); ++index) {
            testbed.addSupply(names[index], supplies[index]);
        }
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));

        UPowerPowerSources sources(upower.busAddress());
        const auto snapshot = sources.snapshot();
        QVERIFY(snapshot);
        QCOMPARE(describe(*snapshot), expected);
    }

    // The reader over the real daemon: a missing daemon is "no snapshot", and the reader keeps
    // its last description until the daemon is back.
    void survivesTheDaemonComingAndGoing() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), battery("Discharging", "10000000"));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why), qPrintable(why));
        CapturingLogSink log;
        BatteryDataFromIOPS reader(
            std::make_unique<UPowerPowerSources>(upower.busAddress(), std::chrono::milliseconds(0)),
            log.logger());
        QCOMPARE(log.count(QStringLiteral("UPower does not answer on the system bus")), 1);
        QCOMPARE(reader.times().toEmpty, std::nullopt);

        // The daemon's start comes from the bus too: a missing daemon is not asked at every tick.
        QVERIFY2(upower.startDaemon(&why), qPrintable(why));
        QTRY_COMPARE(reader.times().toEmpty, 180);
        QCOMPARE(log.count(QStringLiteral("Reading the time estimates from UPower")), 1);

        // The mirror learns of the daemon's end from the bus, through the event loop that runs
        // between ticks.
        upower.killDaemon();
        log.clear();
        const auto failuresAfterTick = [&] {
            reader.times();
            return log.count(QStringLiteral("UPower does not answer on the system bus"));
        };
        QTRY_COMPARE(failuresAfterTick(), 1);
        QCOMPARE(reader.times().toEmpty, 180);

        // Half the energy left: the restarted daemon is read in full, and its figure replaces
        // the kept one.
        testbed.set(battery0, QStringLiteral("energy_now"), QStringLiteral("15000000"));
        QVERIFY2(upower.startDaemon(&why), qPrintable(why));
        QTRY_COMPARE(reader.times().toEmpty, 90);
    }

    // Between full readings the devices come from the daemon's signals: a battery that changes,
    // one that is added and one that is removed show in the next snapshot after the signal.
    void followsTheDaemonsDevices() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        const QString battery0 =
            testbed.addSupply(QStringLiteral("BAT0"), battery("Discharging", "10000000"));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));
        UPowerPowerSources sources(upower.busAddress());
        const auto described = [&sources] {
            const auto snapshot = sources.snapshot();
            return snapshot ? describe(*snapshot) : QStringLiteral("no snapshot");
        };
        QCOMPARE(described(), QStringLiteral("line-power InternalBattery(180/0) battery"));

        testbed.set(battery0, QStringLiteral("energy_now"), QStringLiteral("15000000"));
        testbed.changed(battery0);
        QTRY_COMPARE(described(), QStringLiteral("line-power InternalBattery(90/0) battery"));

        const QString battery1 =
            testbed.addSupply(QStringLiteral("BAT1"), battery("Discharging", "10000000"));
        QTRY_COMPARE(described(),
                     QStringLiteral("line-power battery battery InternalBattery(135/0)"));

        testbed.remove(battery1);
        QTRY_COMPARE(described(), QStringLiteral("line-power InternalBattery(90/0) battery"));
    }

    // Between full readings a snapshot asks the daemon nothing: the devices come from its
    // signals, and a daemon heard from lately is not even pinged.
    void aSnapshotAsksTheDaemonNothing() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        testbed.addSupply(QStringLiteral("BAT0"), battery("Discharging", "10000000"));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));
        UPowerPowerSources sources(upower.busAddress(), std::chrono::milliseconds(0));
        QVERIFY(sources.snapshot());

        // Outlives the monitor, whose last output may come as it is destroyed.
        QByteArray seen;
        QProcess monitor;
        connect(&monitor, &QProcess::readyReadStandardOutput, this,
                [&] { seen += monitor.readAllStandardOutput(); });
        monitor.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--address"), upower.busAddress(),
                       QStringLiteral("type='method_call',destination='org.freedesktop.UPower'"),
                       QStringLiteral("type='method_call',member='GetNameOwner'"),
                       QStringLiteral("type='method_call',member='Ping'")});
        QVERIFY2(monitor.waitForStarted(), "dbus-monitor does not start");
        QDBusConnection probe =
            QDBusConnection::connectToBus(upower.busAddress(), QStringLiteral("probe"));
        // A call of the test's own shows when the monitor listens, and when it has seen all.
        const auto probed = [&](const char* member) {
            probe.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.UPower"), QStringLiteral("/org/freedesktop/UPower"),
                QStringLiteral("org.freedesktop.UPower"), QLatin1String(member)));
            return seen.contains(QByteArray("member=") + member);
        };
        QTRY_VERIFY(probed("GetCriticalAction"));
        seen.clear();

        for (int tick = 0; tick < 5; ++tick) {
            const auto snapshot = sources.snapshot();
            QVERIFY(snapshot);
            QCOMPARE(describe(*snapshot),
                     QStringLiteral("line-power InternalBattery(180/0) battery"));
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(probed("GetDisplayDevice"));
        QVERIFY2(!seen.contains("member=GetAll") && !seen.contains("member=EnumerateDevices") &&
                     !seen.contains("member=GetNameOwner") && !seen.contains("member=Ping"),
                 seen.constData());
        monitor.kill();
        monitor.waitForFinished();
        QDBusConnection::disconnectFromBus(QStringLiteral("probe"));
    }

    // A daemon that stops answering (stopped, not gone: its name stays owned) is found out by
    // the ping that goes with a snapshot once it has been silent a while; no snapshot then,
    // until it answers again.
    void aDaemonThatStopsAnsweringIsNoSnapshot() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        testbed.addSupply(QStringLiteral("BAT0"), battery("Discharging", "10000000"));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));
        UPowerPowerSources sources(upower.busAddress(), std::chrono::milliseconds(0),
                                   std::chrono::milliseconds(300));
        QVERIFY(sources.snapshot());

        upower.freezeDaemon();
        QTRY_VERIFY(!sources.snapshot());
        upower.thawDaemon();
        // Thawed, the daemon first works through the calls that came while it was stopped; a
        // reading in between may time out on a busy machine, as it should. Once it answers again,
        // it is read in full at once, and the next snapshot needs no new round trip.
        QVERIFY2(upower.answers(&why), qPrintable(why));
        for (int snapshotAfterThawing = 0; snapshotAfterThawing < 2; ++snapshotAfterThawing) {
            const auto snapshot = sources.snapshot();
            QVERIFY(snapshot);
            QCOMPARE(describe(*snapshot),
                     QStringLiteral("line-power InternalBattery(180/0) battery"));
        }
    }

    // On a desktop without UPower the bus has no owner for its name: the source asks once, then
    // nothing at all until the bus announces an owner, and reads that daemon in full.
    void aMissingDaemonIsAskedNothingUntilItStarts() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        testbed.addSupply(QStringLiteral("BAT0"), battery("Discharging", "10000000"));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why), qPrintable(why));
        UPowerPowerSources sources(upower.busAddress(), std::chrono::milliseconds(0));
        QVERIFY(!sources.snapshot());

        // Outlives the monitor, whose last output may come as it is destroyed.
        QByteArray seen;
        QProcess monitor;
        connect(&monitor, &QProcess::readyReadStandardOutput, this,
                [&] { seen += monitor.readAllStandardOutput(); });
        monitor.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--address"), upower.busAddress(),
                       QStringLiteral("type='method_call'")});
        QVERIFY2(monitor.waitForStarted(), "dbus-monitor does not start");
        QDBusConnection probe =
            QDBusConnection::connectToBus(upower.busAddress(), QStringLiteral("probe"));
        // A call of the test's own shows when the monitor listens, and when it has seen all.
        const auto probed = [&](const char* member) {
            probe.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.Peer"), QLatin1String(member)));
            return seen.contains(QByteArray("member=") + member);
        };
        QTRY_VERIFY(probed("Ping"));
        seen.clear();
        for (int tick = 0; tick < 5; ++tick) {
            QVERIFY(!sources.snapshot());
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(probed("GetMachineId"));
        QVERIFY2(!seen.contains("member=EnumerateDevices") && !seen.contains("member=GetNameOwner"),
                 seen.constData());
        monitor.kill();
        monitor.waitForFinished();
        QDBusConnection::disconnectFromBus(QStringLiteral("probe"));

        QVERIFY2(upower.startDaemon(&why), qPrintable(why));
        std::unique_ptr<PowerSourceSnapshot> snapshot;
        QTRY_VERIFY((snapshot = sources.snapshot()) != nullptr);
        QCOMPARE(describe(*snapshot), QStringLiteral("line-power InternalBattery(180/0) battery"));
    }

    // A missing system bus is tried again once a minute, not at every tick.
    void aMissingBusIsTriedAgainAfterAWhile() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("AC"), mains("0"));
        testbed.addSupply(QStringLiteral("BAT0"), battery("Discharging", "10000000"));
        PrivateUPower upower(folder());
        UPowerPowerSources everyMinute(upower.busAddress());
        UPowerPowerSources atOnce(upower.busAddress(), std::chrono::milliseconds(0),
                                  UPowerPowerSources::DEFAULT_QUIET_BEFORE_PING,
                                  std::chrono::milliseconds(0));
        QVERIFY(!everyMinute.snapshot());
        QVERIFY(!atOnce.snapshot());

        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));
        QVERIFY(atOnce.snapshot());
        QVERIFY(!everyMinute.snapshot());
    }

    // A peer's doubles become integers only where they are finite and in range: NaN and ±1e308
    // are "no estimate", never undefined behaviour.
    void describeTakesOnlySaneNumbers_data() {
        QTest::addColumn<QVariant>("percentage");
        QTest::addColumn<QVariant>("timeToEmpty");
        QTest::addColumn<QString>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("as UPower sends them")
            << QVariant(60.5) << QVariant(qint64(7200)) << QStringLiteral("60 120");
        QTest::newRow("not a number")
            << QVariant(nan) << QVariant(nan) << QStringLiteral("absent -1");
        QTest::newRow("huge") << QVariant(1e308) << QVariant(1e308) << QStringLiteral("100 -1");
        QTest::newRow("hugely negative")
            << QVariant(-1e308) << QVariant(-1e308) << QStringLiteral("0 -1");
        QTest::newRow("seconds as a double")
            << QVariant(50.0) << QVariant(3600.9) << QStringLiteral("50 60");
    }

    void describeTakesOnlySaneNumbers() {
        QFETCH(QVariant, percentage);
        QFETCH(QVariant, timeToEmpty);
        const QVariantMap description =
            UPowerPowerSources::describe({{QStringLiteral("Type"), 2u},
                                          {QStringLiteral("State"), 2u},
                                          {QStringLiteral("Percentage"), percentage},
                                          {QStringLiteral("TimeToEmpty"), timeToEmpty},
                                          {QStringLiteral("TimeToFull"), qint64(0)}},
                                         true);
        const QVariant capacity = description.value(QStringLiteral("Current Capacity"));
        QTEST((capacity.isValid() ? QString::number(capacity.toLongLong())
                                  : QStringLiteral("absent")) +
                  QLatin1Char(' ') +
                  QString::number(description.value(QStringLiteral("Time to Empty")).toLongLong()),
              "expected");
    }

    void noBusIsNoSnapshot() {
        UPowerPowerSources sources(QStringLiteral("unix:path=") + folder() +
                                   QStringLiteral("/nothing-here"));
        QVERIFY(!sources.snapshot());
    }
};

QTEST_GUILESS_MAIN(UPowerPowerSourcesTest)
#include "tst_upowerpowersources.moc"
