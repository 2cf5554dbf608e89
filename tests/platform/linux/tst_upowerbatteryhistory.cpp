/*
 * Checks a battery history source against a real upowerd on a private bus, fed by mock batteries
 * and by history files written beforehand. Each daemon test adds the supplies and writes their
 * files first, then starts bus and daemon, and only then connects and asks by serial. Replies come
 * through the event loop, so the tests wait for them. The last test hands the source to a
 * BatteryHistory record and checks the samples made from the saved points.
 */
#include "BatteryHistory.h"
#include "CapturingLogSink.h"
#include "PreferenceKeys.h"
#include "PrivateUPower.h"
#include "TestPreferences.h"
#include "UPowerBatteryHistory.h"
#include "UmockdevTestbed.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using State = SystemHistoryPoint::State;

namespace {

// The kernel gives energy in µWh and power in µW, so this is 30 Wh left, drained at 10 W. The
// design energy of 57000000 is the 57 in the history file names below; change one and the other
// must follow, or the daemon looks for a different file.
UmockdevTestbed::Attributes battery(const char* serial, const char* model) {
    return {{QStringLiteral("type"), QStringLiteral("Battery")},
            {QStringLiteral("present"), QStringLiteral("1")},
            {QStringLiteral("status"), QStringLiteral("Discharging")},
            {QStringLiteral("energy_now"), QStringLiteral("30000000")},
            {QStringLiteral("energy_full"), QStringLiteral("50000000")},
            {QStringLiteral("energy_full_design"), QStringLiteral("57000000")},
            {QStringLiteral("power_now"), QStringLiteral("10000000")},
            {QStringLiteral("voltage_now"), QStringLiteral("12000000")},
            {QStringLiteral("model_name"), QLatin1String(model)},
            {QStringLiteral("serial_number"), QLatin1String(serial)}};
}

// A history file as upowerd keeps it: one "time<TAB>value<TAB>state" line per saved point, in
// a file named after the kind and the battery's model, design energy (Wh) and serial.
bool writeHistory(const QString& folder, const char* kind, const QString& battery,
                  const QList<std::tuple<qint64, double, const char*>>& points) {
    QDir().mkpath(folder);
    // The three parts go in with one arg() call, so a percent sign in a battery name would not be
    // taken for a placeholder.
    QFile file(QStringLiteral("%1/history-%2-%3.dat").arg(folder, QLatin1String(kind), battery));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (const auto& [time, value, state] : points) {
        // Three fixed decimals: 9.5 is written as 9.500.
        file.write(QStringLiteral("%1\t%2\t%3\n")
                       .arg(time)
                       .arg(value, 0, 'f', 3)
                       .arg(QLatin1String(state))
                       .toUtf8());
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the reserved names such as cleanup(), so
// helpers belong in the plain private part above the slots.
class TestUPowerBatteryHistory : public QObject {
    Q_OBJECT

    QString folder() const { return qEnvironmentVariable("PELLUM_TEST_ENV_DIR"); }
    // Lies under the folder that PrivateUPower is given too, which is how the daemon comes to read
    // these files.
    QString historyFolder() const { return folder() + QStringLiteral("/history"); }
    // A whole minute, so that each point holds for a known number of the record's minutes.
    const qint64 now_ = QDateTime::currentSecsSinceEpoch() / 60 * 60;

    // The answer to one request, waited for; absent when none came.
    std::optional<std::optional<SystemHistory>> ask(SystemBatteryHistory& history,
                                                    const QString& serial) {
        // The outer optional tells whether the callback came at all, the inner one whether it
        // brought a history. A timeout thus never passes for "no history".
        std::optional<std::optional<SystemHistory>> answer;
        history.request(serial, [&answer](std::optional<SystemHistory> given) { answer = given; });
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 15'000)) {
            return std::nullopt;
        }
        return answer;
    }

    // A connection of its own for each test: a name already used would give the earlier bus's.
    QDBusConnection connect(const PrivateUPower& upower) {
        static int made = 0;
        return QDBusConnection::connectToBus(upower.busAddress(),
                                             QStringLiteral("history-%1").arg(++made));
    }

    // Two points an hour apart, the second 10 lower and charging: 80 gives 80, then 70. The rates
    // are positive in both states; only the state tells the direction.
    void writeTwoHours(const QString& battery, double charge) {
        QVERIFY(writeHistory(
            historyFolder(), "charge", battery,
            {{now_ - 7200, charge, "discharging"}, {now_ - 3600, charge - 10, "charging"}}));
        QVERIFY(
            writeHistory(historyFolder(), "rate", battery,
                         {{now_ - 7200, 9.5, "discharging"}, {now_ - 3600, 30.25, "charging"}}));
    }

private Q_SLOTS:
    // A failure here keeps the tests from running at all.
    void initTestCase() { QVERIFY2(UmockdevTestbed::preloaded(), "run under umockdev-wrapper"); }
    // Runs after each test, failed or not. Two tests use the same model and serial, so files left
    // behind would reach the next daemon.
    void cleanup() { QDir(historyFolder()).removeRecursively(); }

    void readsTheBatterysHistory() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("BAT0"), battery("SER42", "Bench Battery"));
        writeTwoHours(QStringLiteral("Bench_Battery-57-SER42"), 80);
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));
        UPowerBatteryHistory history(connect(upower));

        const auto answer = ask(history, QStringLiteral("SER42"));
        QVERIFY(answer && answer->has_value());
        // The saved points, then the one the daemon adds when it starts (0 of unknown state).
        const SystemHistory& found = **answer;
        QVERIFY(found.charge.size() >= 2);
        QCOMPARE(found.charge[0], (SystemHistoryPoint{now_ - 7200, 80.0, State::discharging}));
        QCOMPARE(found.charge[1], (SystemHistoryPoint{now_ - 3600, 70.0, State::charging}));
        QVERIFY(found.rate.size() >= 2);
        // 9.5 and 30.25 have exact binary forms, so they come back from the text unchanged and can
        // be compared exactly.
        QCOMPARE(found.rate[0], (SystemHistoryPoint{now_ - 7200, 9.5, State::discharging}));
        QCOMPARE(found.rate[1], (SystemHistoryPoint{now_ - 3600, 30.25, State::charging}));
    }

    void ofSeveralBatteriesTheOneOfTheSerial() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("BAT0"), battery("SER1", "Left"));
        testbed.addSupply(QStringLiteral("BAT1"), battery("SER2", "Right"));
        // The two charges differ so that the first value alone, 40 or 90, tells whose history was
        // returned.
        writeTwoHours(QStringLiteral("Left-57-SER1"), 40);
        writeTwoHours(QStringLiteral("Right-57-SER2"), 90);
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));
        UPowerBatteryHistory history(connect(upower));

        const auto right = ask(history, QStringLiteral("SER2"));
        QVERIFY(right && right->has_value());
        QCOMPARE((*right)->charge.first().value, 90.0);
        // Neither of them: their sum is not what UPower keeps.
        QCOMPARE(ask(history, QStringLiteral("SER3")).value().has_value(), false);
        QCOMPARE(ask(history, QString()).value().has_value(), false);
    }

    void noDaemonNoHistory() {
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why), qPrintable(why));
        UPowerBatteryHistory history(connect(upower));
        // value() throws if no answer came, so the callback is required even where there is
        // nothing to report.
        QCOMPARE(ask(history, QStringLiteral("SER42")).value().has_value(), false);
        // Nor without a bus at all.
        UPowerBatteryHistory unconnected(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none")));
        QCOMPARE(ask(unconnected, QStringLiteral("SER42")).value().has_value(), false);
    }

    // On the first run the daemon's history fills the record before its first sample.
    void theFirstRunTakesTheDaemonsHistoryOver() {
        UmockdevTestbed testbed;
        testbed.addSupply(QStringLiteral("BAT0"), battery("SER42", "Bench Battery"));
        writeTwoHours(QStringLiteral("Bench_Battery-57-SER42"), 80);
        PrivateUPower upower(folder());
        QString why;
        QVERIFY2(upower.startBus(&why) && upower.startDaemon(&why), qPrintable(why));

        QTemporaryDir dir;
        TestPreferences preferences;
        CapturingLogSink log;
        // The record's callback below holds a reference to this, so it is declared first and
        // outlives the record.
        HistoryReading reading;
        reading.sample.charge = 60;
        reading.sample.status = BatteryChargingStatus::discharging;
        reading.serial = QStringLiteral("SER42");
        BatteryHistory record(
            dir.filePath(QStringLiteral("history.sqlite")),
            [&reading] { return std::optional(reading); }, preferences.suite(), log.logger());
        record.setSystemHistory(std::make_unique<UPowerBatteryHistory>(connect(upower)));
        // Set up before the tick, or a change signalled within tick() would be missed.
        QSignalSpy changed(&record, &BatteryHistory::changed);
        record.tick();
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 15'000);
        // The record's own sample is taken at the real time, somewhat after the rounded-down now_;
        // the extra hour keeps it in range.
        const QList<HistorySample> samples = record.samples(0, now_ + 3600);
        // Each point holds for the ten minutes after it (then the machine counts as off), a
        // sample a minute; then the record's own sample.
        QCOMPARE(samples.size(), 11 + 11 + 1);
        QCOMPARE(samples.first().time, now_ - 7200);
        // Minutes 0 to 10 inclusive make 11 samples, so index 10 is the first point's last one and
        // index 11 starts the second point, after a gap of 50 minutes. The total of 23 leaves no
        // room for the point the daemon adds at its start.
        QCOMPARE(samples[10].time, now_ - 7200 + 600);
        QCOMPARE(samples[11].time, now_ - 3600);
        QCOMPARE(samples.first().charge, 80);
        // Watts become milliwatts, signed by the state: 9.5 while discharging gives -9500, 30.25
        // while charging gives 30250.
        QCOMPARE(samples.first().powerMilliwatts, -9500);
        // The record's own sample is discharging, so only the second saved point can match.
        const auto charging = std::find_if(samples.begin(), samples.end(), [](const auto& s) {
            return s.status == BatteryChargingStatus::charging;
        });
        QVERIFY(charging != samples.end());
        QCOMPARE(charging->charge, 70);
        QCOMPARE(charging->powerMilliwatts, 30250);
        // 60 is the charge of the reading above, not of a saved point, so the live sample comes
        // after the imported ones.
        QCOMPARE(samples.last().charge, 60);
        QCOMPARE(preferences.suite().read(PreferenceKeys::systemHistoryImported), true);
    }
};

// Creates a QCoreApplication, whose event loop the waits and D-Bus replies need, without requiring
// a display.
QTEST_GUILESS_MAIN(TestUPowerBatteryHistory)
#include "tst_upowerbatteryhistory.moc"
