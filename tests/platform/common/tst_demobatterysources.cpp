#include "BatteryDataProvider.h"
#include "BatteryTestTypes.h"
#include "CapturingLogSink.h"
#include "DemoBatterySources.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>

namespace {
// The demo read through the real provider, on a clock the test moves.
class DemoFixture {
public:
    DemoFixture()
        : battery_(std::make_shared<DemoBattery>([this] { return now_.load(); }))
        , provider_(demoBatterySources(battery_), store_, log_.logger()) {}

    BatteryDataProvider& provider() { return provider_; }
    const BatteryData& data() const { return provider_.data(); }
    void tickAt(qint64 milliseconds) {
        now_ = milliseconds;
        provider_.updatePeriodicData();
    }

private:
    std::atomic<qint64> now_{0};
    TestPreferences preferences_;
    CapturingLogSink log_;
    StoredData store_{preferences_.suite(), log_.logger()};
    std::shared_ptr<DemoBattery> battery_;
    BatteryDataProvider provider_;
};
} // namespace

class DemoBatterySourcesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One walk, tick by tick, since the provider keeps state from tick to tick (frozen times).
    void walksThroughEveryStateInAMinute() {
        struct Step {
            qint64 at;
            BatteryChargingStatus status;
            PowerSource source;
            qint64 charge;
            TimeQuality quality;
            BatteryTime time;
            bool adapter;
        };
        const BatteryTime fiveHours{5, 0}, fourHours{4, 0};
        const Step walk[] = {
            {0, BatteryChargingStatus::discharging, PowerSource::battery, 100, TimeQuality::real,
             fiveHours, false},
            {12'000, BatteryChargingStatus::discharging, PowerSource::battery, 80,
             TimeQuality::real, fourHours, false},
            // Plugged in, not charging yet: the time to empty is kept.
            {25'000, BatteryChargingStatus::discharging, PowerSource::external, 60,
             TimeQuality::frozen, fourHours, true},
            // The system is still working out the time to full: the program estimates it.
            {31'000, BatteryChargingStatus::charging, PowerSource::external, 62,
             TimeQuality::estimated, BatteryTime{0, 38}, true},
            {40'000, BatteryChargingStatus::charging, PowerSource::external, 80, TimeQuality::real,
             BatteryTime{0, 40}, true},
            // Full: no time of its own, so the quality a full battery gets, estimated.
            {55'000, BatteryChargingStatus::charged, PowerSource::external, 100,
             TimeQuality::estimated, BatteryTime{15, 20}, true},
            // Unplugged: the walk starts again.
            {60'000, BatteryChargingStatus::discharging, PowerSource::battery, 100,
             TimeQuality::real, fiveHours, false},
        };
        DemoFixture demo;
        for (const Step& step : walk) {
            demo.tickAt(step.at);
            const QByteArray where = "at " + QByteArray::number(step.at) + " ms";
            QVERIFY2(demo.data().chargingStatus() == step.status, where);
            QVERIFY2(demo.data().powerSource() == step.source, where);
            QVERIFY2(demo.data().charge() == step.charge, where);
            QVERIFY2(demo.data().timeRemainingQuality() == step.quality, where);
            QVERIFY2(demo.data().timeRemaining() == step.time, where);
            QVERIFY2(demo.data().adapterWatts().has_value() == step.adapter, where);
            QVERIFY2(demo.provider().batteryIOService().connected(), where);
        }
    }

    void adapterReportsWattsVoltsAndAmps() {
        DemoFixture demo;
        demo.tickAt(40'000);
        QCOMPARE(demo.data().adapterWatts(), OptInt(65));
        QCOMPARE(demo.data().adapterVoltage(), OptFloat(20.0f));
        QCOMPARE(demo.data().adapterCurrent(), OptFloat(3.25f));
        QVERIFY(demo.data().adapterName().has_value());
        QVERIFY(demo.data().adapterManufacturer().has_value());
    }

    // The report runs as a real shell command; its figures agree with the simulated battery.
    void healthComesFromTheDemoReport() {
        DemoFixture demo;
        QSignalSpy done(&demo.provider(), &BatteryDataProvider::healthDataUpdated);
        demo.provider().updateHealthData();
        QVERIFY(done.wait());
        QCOMPARE(demo.data().maxCapacity(), OptInt(92));
        QCOMPARE(demo.data().health(), BatteryHealth::normal);
        QCOMPARE(demo.data().chargeCycles(), OptInt(142));
    }

    // A clock that runs backwards (or from before the walk began) still gives a state of the walk.
    void negativeClockStaysOnTheWalk() {
        const DemoBattery battery([] { return qint64(-1'000); });
        QCOMPARE(battery.phase(), DemoBattery::Phase::charged);
        QCOMPARE(battery.charge(), qint64(100));
    }
};

QTEST_GUILESS_MAIN(DemoBatterySourcesTest)
#include "tst_demobatterysources.moc"
