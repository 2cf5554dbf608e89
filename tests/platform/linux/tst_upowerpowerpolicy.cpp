#include "CapturingLogSink.h"
#include "DBusMock.h"
#include "PrivateUPower.h"
#include "UPowerPowerPolicy.h"
#include "UmockdevTestbed.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The battery at a charge, discharging at 10 W, 50 Wh when full.
UmockdevTestbed::Attributes battery(int percent, const char* status = "Discharging") {
    return {{QStringLiteral("type"), QStringLiteral("Battery")},
            {QStringLiteral("present"), QStringLiteral("1")},
            {QStringLiteral("status"), QLatin1String(status)},
            {QStringLiteral("capacity"), QString::number(percent)},
            {QStringLiteral("energy_now"), QString::number(qint64(percent) * 500000)},
            {QStringLiteral("energy_full"), QStringLiteral("50000000")},
            {QStringLiteral("energy_full_design"), QStringLiteral("50000000")},
            {QStringLiteral("power_now"), QStringLiteral("10000000")},
            {QStringLiteral("voltage_now"), QStringLiteral("12000000")}};
}

std::optional<BatteryWarningLevel> level(const char* name) {
    for (const auto candidate : {BatteryWarningLevel::none, BatteryWarningLevel::low,
                                 BatteryWarningLevel::critical, BatteryWarningLevel::action}) {
        if (caseName(candidate) == QLatin1String(name)) {
            return candidate;
        }
    }
    return std::nullopt;
}
} // namespace

Q_DECLARE_METATYPE(std::optional<BatteryWarningLevel>)
Q_DECLARE_METATYPE(std::optional<CriticalAction>)

// UPower's decisions as the real upowerd makes them over a umockdev laptop (its test
// configuration: low at 10 %, critical at 3 %, action at 2 %), with logind's template on its bus
// where upowerd asks what it may do.
class UPowerPowerPolicyTest : public QObject {
    Q_OBJECT

    QString folder() const { return qEnvironmentVariable("PELLUM_TEST_ENV_DIR"); }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(UmockdevTestbed::preloaded(), "run under umockdev-wrapper"); }

    // The numbers of org.freedesktop.UPower.Device.WarningLevel and GetCriticalAction's texts.
    void upowersWords() {
        const QList<std::pair<uint, BatteryWarningLevel>> levels{
            {0, BatteryWarningLevel::none},     {1, BatteryWarningLevel::none},
            {2, BatteryWarningLevel::none},     {3, BatteryWarningLevel::low},
            {4, BatteryWarningLevel::critical}, {5, BatteryWarningLevel::action},
            {6, BatteryWarningLevel::none},     {4294967295u, BatteryWarningLevel::none}};
        for (const auto& [number, expected] : levels) {
            QCOMPARE(UPowerPowerPolicy::levelFromUPower(number), expected);
        }
        const QList<std::pair<QString, std::optional<CriticalAction>>> actions{
            {"HybridSleep", CriticalAction::hybridSleep},
            {"Hibernate", CriticalAction::hibernate},
            {"PowerOff", CriticalAction::powerOff},
            {"Suspend", CriticalAction::suspend},
            {"Ignore", CriticalAction::nothing},
            {"hibernate", std::nullopt},
            {"", std::nullopt}};
        for (const auto& [text, expected] : actions) {
            QCOMPARE(UPowerPowerPolicy::actionFromUPower(text), expected);
        }
    }

    // A discharge down to the action level and a plug-in, each change heard from the daemon's
    // signals as it happens.
    void followsTheDaemonsLevels() {
        UmockdevTestbed testbed;
        const QString ac = testbed.addSupply(
            QStringLiteral("AC"),
            {{QStringLiteral("type"), QStringLiteral("Mains")}, {QStringLiteral("online"), "0"}});
        const QString bat = testbed.addSupply(QStringLiteral("BAT0"), battery(25));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why), qPrintable(why));
        DBusMock logind("logind", upower.busAddress());
        QVERIFY2(logind.start(&why), qPrintable(why));
        QVERIFY2(upower.startDaemon(&why), qPrintable(why));
        CapturingLogSink log;
        UPowerPowerPolicy policy(log.logger(), upower.busAddress());
        QCOMPARE(policy.warningLevel(), BatteryWarningLevel::none);
        QCOMPARE(policy.criticalAction(), CriticalAction::hybridSleep);

        for (const auto& [percent, expected] :
             {std::pair{11, "none"}, {10, "low"}, {4, "low"}, {3, "critical"}, {2, "action"}}) {
            for (const auto& [name, value] : battery(percent)) {
                testbed.set(bat, name, value);
            }
            testbed.changed(bat);
            QTRY_COMPARE(policy.warningLevel(), level(expected));
        }
        testbed.set(ac, QStringLiteral("online"), QStringLiteral("1"));
        testbed.set(bat, QStringLiteral("status"), QStringLiteral("Charging"));
        testbed.changed(ac);
        testbed.changed(bat);
        QTRY_COMPARE(policy.warningLevel(), BatteryWarningLevel::none);
    }

    // Without the daemon the level is absent (Pellum's own levels hold); it is read again when
    // the daemon comes, and absent again when it goes.
    void followsTheDaemonComingAndGoing() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("BAT0"), battery(8));
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why), qPrintable(why));
        CapturingLogSink log;
        UPowerPowerPolicy policy(log.logger(), upower.busAddress());
        QCOMPARE(policy.warningLevel(), std::nullopt);
        QCOMPARE(policy.criticalAction(), std::nullopt);
        QSignalSpy changed(&policy, &SystemPowerPolicy::changed);
        QVERIFY2(upower.startDaemon(&why), qPrintable(why));
        QTRY_COMPARE(policy.warningLevel(), BatteryWarningLevel::low);
        // No logind to ask whether it may hybrid-sleep: upowerd falls back to powering off.
        QCOMPARE(policy.criticalAction(), CriticalAction::powerOff);
        upower.killDaemon();
        QTRY_COMPARE(policy.warningLevel(), std::nullopt);
        QCOMPARE(policy.criticalAction(), std::nullopt);
        QCOMPARE(log.count("UPower went away: the warning levels are Pellum's own"), 1);
        QCOMPARE(changed.count(), 2);
    }

    // No system bus at all: no level, nothing logged as a failure.
    void withoutABus() {
        CapturingLogSink log;
        UPowerPowerPolicy policy(log.logger(), "unix:path=" + folder() + "/no-such-bus");
        QCOMPARE(policy.warningLevel(), std::nullopt);
        QVERIFY(log.lines().isEmpty());
    }
};

QTEST_GUILESS_MAIN(UPowerPowerPolicyTest)
#include "tst_upowerpowerpolicy.moc"
