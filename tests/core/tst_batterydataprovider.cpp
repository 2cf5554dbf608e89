/*
 * Checks the provider that joins registry readings, system times, the shell report and the adapter
 * store into one BatteryData model. The fixture keeps the state of the fakes, so a test sets the
 * battery up, calls start(), changes the state and ticks again with updatePeriodicData(). The
 * provider ticks once while it is being constructed, so whatever the first tick should see must be
 * set before start(). Health data takes a separate path: updateHealthData() returns before the
 * work is done, and the tests wait for healthDataUpdated before they look at the model.
 */
#include "BatteryDataProvider.h"
#include "BatteryTestTypes.h"
#include "CapturingLogSink.h"
#include "FakePowerSourceListing.h"
#include "FakeSmartBatterySource.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
// Current and voltage are fixed at 3250 mA and 20000 mV, which the store shows as 3.25 and 20. The
// estimates of the time to full in timeRemaining_data also rest on this current.
RegistryDictionary adapterDetails(const QString& name, qint64 watts) {
    return {{"Name", name},
            {"Manufacturer", QStringLiteral("Acme")},
            {"Watts", watts},
            {"Current", qint64(3250)},
            {"AdapterVoltage", qint64(20000)}};
}

// A provider over fakes whose properties the test changes between ticks.
class ProviderFixture {
public:
    // The report file is created empty here, so the default command has something to read even in
    // tests that do not write a report.
    explicit ProviderFixture(bool servicePresent = true) {
        battery_->present = servicePresent;
        report_.setFileName(dir_.filePath("report.txt"));
        writeReport("");
    }

    FakeSmartBatterySource::State& battery() { return *battery_; }
    FakePowerSourceListing::State& powerSources() { return *powerSources_; }
    StoredData& store() { return store_; }
    CapturingLogSink& log() { return log_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Replaces the whole report and closes the file, so the text is on disk before a command reads
    // it.
    void writeReport(const QByteArray& text) {
        if (!report_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qFatal("cannot write the report");
        }
        report_.write(text);
        report_.close();
    }

    // A laptop on battery at the given charge, with a registry time and system times.
    void discharging(qint64 charge) {
        // All three flags are set and not left out, because a missing one makes the charging
        // status unknown.
        battery_->set("ExternalConnected", false);
        battery_->set("IsCharging", false);
        battery_->set("FullyCharged", false);
        battery_->set("CurrentCapacity", charge);
        // With a maximum of 100 the percentage equals the current capacity.
        battery_->set("MaxCapacity", qint64(100));
        battery_->set("AppleRawMaxCapacity", qint64(4000));
        battery_->set("TimeRemaining", qint64(125));
        battery_->remove("AdapterDetails");
        powerSources_->sources = {FakePowerSourceListing::internalBattery(125, 0)};
    }

    // Changes just what plugging in changes. Charge, capacities, FullyCharged and the registry
    // time stay as they were, so call discharging() first where they matter.
    void pluggedIn(const QString& adapterName, qint64 watts) {
        battery_->set("ExternalConnected", true);
        battery_->set("IsCharging", true);
        battery_->set("AdapterDetails", adapterDetails(adapterName, watts));
        powerSources_->sources = {FakePowerSourceListing::internalBattery(0, 60)};
    }

    // Builds the provider over fakes that work on the fixture's own state, so changes made through
    // battery() and powerSources() reach it while it runs. Without a command the shell reader
    // prints the report file.
    BatteryDataProvider& start(const QString& command = {}) {
        BatteryDataProvider::Sources sources{
            std::make_unique<FakeSmartBatterySource>(battery_),
            std::make_unique<FakePowerSourceListing>(powerSources_),
            command.isEmpty() ? "cat '" + report_.fileName() + "'" : command};
        // emplace would replace an earlier provider, since the fixture holds one at a time. The
        // store and the log are the fixture's own and outlive it.
        provider_.emplace(std::move(sources), store_, log_.logger());
        return *provider_;
    }

private:
    QTemporaryDir dir_;
    QFile report_;
    std::shared_ptr<FakeSmartBatterySource::State> battery_ =
        std::make_shared<FakeSmartBatterySource::State>();
    std::shared_ptr<FakePowerSourceListing::State> powerSources_ =
        std::make_shared<FakePowerSourceListing::State>();
    TestPreferences preferences_;
    CapturingLogSink log_;
    // Built from preferences_ and log_, so it must be declared after both: members are initialized
    // in the order of declaration.
    StoredData store_{preferences_.suite(), log_.logger()};
    // Declared last and so destroyed first, while the store, the log and the report file it uses
    // still exist.
    std::optional<BatteryDataProvider> provider_;
};
} // namespace

class BatteryDataProviderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void constructionTicksOnceAndStartsTheTimer() {
        ProviderFixture fixture;
        fixture.discharging(57);
        BatteryDataProvider& provider = fixture.start();
        QCOMPARE(provider.data().charge(), OptInt(57));
        QCOMPARE(provider.data().rawMaxCapacity(), OptInt(4000));
        QCOMPARE(provider.data().powerSource(), PowerSource::battery);
        QCOMPARE(provider.data().chargingStatus(), BatteryChargingStatus::discharging);
        QVERIFY(provider.timer().isActive());
        // In milliseconds, so one tick every 5 s.
        QCOMPARE(provider.timer().interval(), 5000);
        QVERIFY(!provider.data().chargeCycles()); // only the health refresh reads the cycles
    }

    void timerTicks() {
        ProviderFixture fixture;
        fixture.discharging(57);
        BatteryDataProvider& provider = fixture.start();
        fixture.battery().set("CurrentCapacity", qint64(56));
        // Waits for the real timer without a call to updatePeriodicData(). 7000 ms leaves 2 s to
        // spare over the interval of 5000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(provider.data().charge(), OptInt(56), 7000);
    }

    void chargingStatus_data() {
        // An empty value in these columns means the property is not set at all, which is different
        // from false or 0.
        QTest::addColumn<OptBool>("fullyCharged");
        QTest::addColumn<OptBool>("charging");
        QTest::addColumn<OptInt>("charge");
        QTest::addColumn<bool>("external");
        QTest::addColumn<BatteryChargingStatus>("expected");
        using S = BatteryChargingStatus;
        const OptBool no(false), yes(true), none;
        QTest::newRow("charging at 99") << no << yes << OptInt(99) << true << S::charging;
        QTest::newRow("charging at 100") << no << yes << OptInt(100) << true << S::finishingCharge;
        // Only exactly 100: a charge above it (current over maximum) is still charging.
        QTest::newRow("charging at 101") << no << yes << OptInt(101) << true << S::charging;
        QTest::newRow("full on external") << yes << no << OptInt(100) << true << S::charged;
        // The full flag counts as charged only together with external power.
        QTest::newRow("full on battery") << yes << no << OptInt(100) << false << S::discharging;
        // The full flag is looked at before the charging flag; the other order would give
        // finishingCharge here.
        QTest::newRow("full wins over charging") << yes << yes << OptInt(100) << true << S::charged;
        // Connected but neither charging nor full still counts as discharging.
        QTest::newRow("idle on external") << no << no << OptInt(80) << true << S::discharging;
        // Both flags and the charge must be known. Here the full flag and external power would be
        // enough for charged, but the missing charging flag still gives unknown.
        QTest::newRow("charging flag missing") << yes << none << OptInt(100) << true << S::unknown;
        QTest::newRow("full flag missing") << none << yes << OptInt(50) << true << S::unknown;
        QTest::newRow("charge missing") << no << yes << OptInt() << true << S::unknown;
    }

    void chargingStatus() {
        QFETCH(OptBool, fullyCharged);
        QFETCH(OptBool, charging);
        QFETCH(OptInt, charge);
        QFETCH(bool, external);
        ProviderFixture fixture;
        auto& battery = fixture.battery();
        battery.set("ExternalConnected", external);
        // Makes the charge column the percentage itself, including the 101 that is over the
        // maximum.
        battery.set("MaxCapacity", qint64(100));
        if (fullyCharged) {
            battery.set("FullyCharged", *fullyCharged);
        }
        if (charging) {
            battery.set("IsCharging", *charging);
        }
        if (charge) {
            battery.set("CurrentCapacity", *charge);
        }
        // The tick during construction has already worked the status out, so no further one is
        // needed.
        QTEST(fixture.start().data().chargingStatus(), "expected");
    }

    // Each row starts from a model whose time is 7:07, so "kept" shows as 7:07.
    void timeRemaining_data() {
        QTest::addColumn<OptBool>("charging");
        QTest::addColumn<bool>("external");
        QTest::addColumn<OptBool>("fullyCharged");
        QTest::addColumn<OptInt>("registryMinutes");
        QTest::addColumn<OptInt>("toEmpty");
        QTest::addColumn<OptInt>("toFull");
        QTest::addColumn<OptInt>("rawMaxCapacity");
        QTest::addColumn<TimeQuality>("quality");
        QTest::addColumn<BatteryTime>("time");
        using Q = TimeQuality;
        const OptBool no(false), yes(true);
        const OptInt none;
        const BatteryTime kept{7, 7};
        // charge 50 and 4000 mAh: 6:40 to empty; 2 Ah at 3.25 A - 0.5: 0:43 to full.
        QTest::newRow("charging on battery") << yes << false << no << OptInt(125) << OptInt(9)
                                             << OptInt(9) << OptInt(4000) << Q::frozen << kept;
        // The charging status and the power source contradict each other, as in the row before, so
        // the time is left alone although the registry and the system both have one.
        QTest::newRow("discharging on external") << no << true << no << OptInt(125) << OptInt(9)
                                                 << OptInt(9) << OptInt(4000) << Q::frozen << kept;
        // A connected battery without a time of its own (no rate yet): the estimate, not frozen.
        QTest::newRow("no registry time") << no << false << no << none << OptInt(9) << OptInt(9)
                                          << OptInt(4000) << Q::estimated << BatteryTime{6, 40};
        // Just plugged in, before the driver has a rate: the estimate to full, not the old time
        // to empty.
        QTest::newRow("charging, no registry time yet")
            << yes << true << no << none << OptInt(0) << OptInt(-1) << OptInt(4000) << Q::estimated
            << BatteryTime{0, 43};
        // Without system times the registry's 125 minutes are not used. The estimate is half of
        // 4000 mAh, and 2000 mAh at 300 mA last 6.67 hours, or 6:40.
        QTest::newRow("no system times") << no << false << no << OptInt(125) << none << none
                                         << OptInt(4000) << Q::estimated << BatteryTime{6, 40};
        // Two zeros mean neither time is usable, and the old one stays. In the fully charged rows
        // further down the same zeros do not stop the estimate.
        QTest::newRow("system times both zero") << no << false << no << OptInt(125) << OptInt(0)
                                                << OptInt(0) << OptInt(4000) << Q::frozen << kept;
        // A system time of -1 means it is still being worked out. The registry's time is then
        // passed over for the estimate.
        QTest::newRow("system still estimating empty")
            << no << false << no << OptInt(125) << OptInt(-1) << OptInt(0) << OptInt(4000)
            << Q::estimated << BatteryTime{6, 40};
        // The system's 130 minutes only show that a time is available; the value shown is the
        // registry's 125, which is 2:05.
        QTest::newRow("real time to empty")
            << no << false << no << OptInt(125) << OptInt(130) << OptInt(0) << OptInt(4000)
            << Q::real << BatteryTime{2, 5};
        // 65535 is taken at its word: 1092 × 60 = 65520, which leaves 15 minutes.
        QTest::newRow("no sentinel")
            << no << false << no << OptInt(65535) << OptInt(130) << OptInt(0) << OptInt(4000)
            << Q::real << BatteryTime{1092, 15};
        // While charging, it is the time to full that decides, so the -1 there leads to the
        // estimate. Half of 4000 mAh is missing: 2 Ah at 2.75 A is 0.727 hours, cut to 43 minutes.
        QTest::newRow("system still estimating full")
            << yes << true << no << OptInt(125) << OptInt(0) << OptInt(-1) << OptInt(4000)
            << Q::estimated << BatteryTime{0, 43};
        // Again the registry's value wins, 45 minutes and not the system's 40.
        QTest::newRow("real time to full")
            << yes << true << no << OptInt(45) << OptInt(0) << OptInt(40) << OptInt(4000) << Q::real
            << BatteryTime{0, 45};
        // When full, the whole raw capacity counts: 4500 mAh at 300 mA last 15 hours. The charge
        // of 50 set in the test plays no part, and neither do the 125 minutes in the registry.
        QTest::newRow("charged 4500 mAh")
            << no << true << yes << OptInt(125) << OptInt(0) << OptInt(5) << OptInt(4500)
            << Q::estimated << BatteryTime{15, 0};
        // 4000 / 300 is 13.33 hours, so 13:20.
        QTest::newRow("charged 4000 mAh")
            << no << true << yes << OptInt(125) << OptInt(0) << OptInt(5) << OptInt(4000)
            << Q::estimated << BatteryTime{13, 20};
        // A full battery has no time of its own, and UPower gives 0 for both.
        QTest::newRow("charged, no time of its own")
            << no << true << yes << none << OptInt(0) << OptInt(0) << OptInt(4000) << Q::estimated
            << BatteryTime{13, 20};
        // Nothing to estimate from, so the old time remains, but the quality still becomes
        // estimated and not frozen.
        QTest::newRow("charged without capacity") << no << true << yes << OptInt(125) << OptInt(0)
                                                  << OptInt(5) << none << Q::estimated << kept;
        // The missing charging flag makes the status unknown. The old time is then reset to the
        // default instead of being kept.
        QTest::newRow("unknown status")
            << OptBool() << true << yes << OptInt(125) << OptInt(9) << OptInt(9) << OptInt(4000)
            << Q::estimated << BatteryTime{};
    }

    void timeRemaining() {
        QFETCH(OptBool, charging);
        QFETCH(bool, external);
        QFETCH(OptBool, fullyCharged);
        QFETCH(OptInt, registryMinutes);
        QFETCH(OptInt, toEmpty);
        QFETCH(OptInt, toFull);
        QFETCH(OptInt, rawMaxCapacity);
        ProviderFixture fixture;
        BatteryDataProvider& provider = fixture.start();
        // Set after start(), because the tick during construction may write a time itself. The
        // fakes have no properties yet at that point.
        provider.data().setTimeRemaining({7, 7});

        auto& battery = fixture.battery();
        battery.set("ExternalConnected", external);
        battery.set("CurrentCapacity", qint64(50));
        battery.set("MaxCapacity", qint64(100));
        // Present in all rows, so the current of 3.25 A is there whenever a row charges.
        battery.set("AdapterDetails", adapterDetails("USB-C", 65));
        if (charging) {
            battery.set("IsCharging", *charging);
        }
        if (fullyCharged) {
            battery.set("FullyCharged", *fullyCharged);
        }
        if (registryMinutes) {
            battery.set("TimeRemaining", *registryMinutes);
        }
        if (rawMaxCapacity) {
            battery.set("AppleRawMaxCapacity", *rawMaxCapacity);
        }
        // Built by hand, because a row may leave out either time, while internalBattery() takes
        // both.
        QVariantMap description{{"Type", QStringLiteral("InternalBattery")}};
        if (toEmpty) {
            description.insert("Time to Empty", *toEmpty);
        }
        if (toFull) {
            description.insert("Time to Full Charge", *toFull);
        }
        fixture.powerSources().sources = {description};

        // Created after 7:07 was set, so it counts the writes of the tick below and nothing
        // earlier.
        QSignalSpy timeWrites(&provider.data(), &BatteryData::timeRemainingChanged);
        const int snapshotsBefore = fixture.powerSources().snapshotsTaken;
        provider.updatePeriodicData();
        // Both system times come from one reading of the power sources, if any.
        QVERIFY(fixture.powerSources().snapshotsTaken - snapshotsBefore <= 1);
        QTEST(provider.data().timeRemainingQuality(), "quality");
        QTEST(provider.data().timeRemaining(), "time");
        QFETCH(TimeQuality, quality);
        // Frozen means that no time is written at all. Any other quality comes with exactly one
        // write, even in the row where the written time is again 7:07.
        QCOMPARE(timeWrites.count(), quality == TimeQuality::frozen ? 0 : 1);
    }

    void adapterSampling() {
        ProviderFixture fixture;
        StoredData& store = fixture.store();
        // Left over from an earlier adapter; the first tick on external power must not let these
        // show.
        store.setAdapterNameStored(QStringLiteral("Old adapter"));
        store.setAdapterWattsStored(30);
        fixture.discharging(50);
        // Follows discharging() and overrides its flags, so the first tick already sees external
        // power.
        fixture.pluggedIn("First", 60);

        // Start on external power: the stale details go, the live ones come in.
        BatteryDataProvider& provider = fixture.start();
        QCOMPARE(fixture.log().count("Deleting all stored power adaper info"), 1);
        QCOMPARE(provider.adapterConnectedCounter(), 1);
        QCOMPARE(store.adapterNameStored(), std::optional<QString>("First"));
        QCOMPARE(store.adapterWattsStored(), OptInt(60));
        // The store holds amperes and volts, not the thousandths of the registry: 3250 becomes
        // 3.25. Both numbers are exact as floats, so comparing them is reliable.
        QCOMPARE(store.adapterCurrentStored(), std::optional<float>(3.25f));
        QCOMPARE(store.adapterVoltageStored(), std::optional<float>(20.0f));
        QCOMPARE(store.adapterManufacturerStored(), std::optional<QString>("Acme"));

        // Ticks two to four still copy present values.
        provider.updatePeriodicData();
        fixture.battery().set("AdapterDetails", adapterDetails("Second", 61));
        provider.updatePeriodicData();
        provider.updatePeriodicData();
        // One tick in start() and three here. The counter goes no further, as the next tick shows.
        QCOMPARE(provider.adapterConnectedCounter(), 4);
        QCOMPARE(store.adapterNameStored(), std::optional<QString>("Second"));

        // Settled: present live values no longer overwrite the store.
        fixture.battery().set("AdapterDetails", adapterDetails("Third", 62));
        provider.updatePeriodicData();
        QCOMPARE(provider.adapterConnectedCounter(), 4);
        QCOMPARE(store.adapterNameStored(), std::optional<QString>("Second"));
        QCOMPARE(store.adapterWattsStored(), OptInt(61));

        // …but a detail that goes missing is blanked.
        fixture.battery().set(
            "AdapterDetails",
            RegistryDictionary{{"Current", qint64(3000)}, {"AdapterVoltage", qint64(20000)}});
        provider.updatePeriodicData();
        QCOMPARE(store.adapterNameStored(), std::optional<QString>(""));
        QCOMPARE(store.adapterManufacturerStored(), std::optional<QString>(""));
        // Blanked means 0 or an empty text, not an absent value.
        QCOMPARE(store.adapterWattsStored(), OptInt(0));
        QCOMPARE(store.adapterVoltageStored(), std::optional<float>(20.0f));
        QCOMPARE(store.adapterCurrentStored(), std::optional<float>(3.25f));
        // With the dictionary empty, the last two details go as well.
        fixture.battery().set("AdapterDetails", RegistryDictionary{});
        provider.updatePeriodicData();
        QCOMPARE(store.adapterVoltageStored(), std::optional<float>(0.0f));
        QCOMPARE(store.adapterCurrentStored(), std::optional<float>(0.0f));

        // Unplugged: the store keeps the last adapter and the counter stays.
        fixture.discharging(49);
        provider.updatePeriodicData();
        provider.updatePeriodicData();
        QCOMPARE(provider.data().powerSource(), PowerSource::battery);
        QCOMPARE(provider.adapterConnectedCounter(), 4);
        QCOMPARE(store.adapterNameStored(), std::optional<QString>(""));
        QCOMPARE(store.adapterVoltageStored(), std::optional<float>(0.0f));
        // Going to battery power does not clear the store; the count is still that of the first
        // start.
        QCOMPARE(fixture.log().count("Deleting all stored power adaper info"), 1);

        // Plugged in again: cleared and sampled anew.
        fixture.pluggedIn("Fourth", 100);
        provider.updatePeriodicData();
        QCOMPARE(fixture.log().count("Deleting all stored power adaper info"), 2);
        // Counting starts again with the new connection, so the first ticks copy present values
        // once more.
        QCOMPARE(provider.adapterConnectedCounter(), 1);
        QCOMPARE(store.adapterNameStored(), std::optional<QString>("Fourth"));
        QCOMPARE(store.adapterWattsStored(), OptInt(100));
        // Still names the source before the switch, even though the tick has already seen external
        // power.
        QCOMPARE(provider.lastPowerSource(), PowerSource::battery);
    }

    void missingServiceLeavesTheModelUnknown() {
        ProviderFixture fixture(false);
        // The battery's properties are filled in although the service is missing, so the unknown
        // values below come from the missing connection.
        fixture.discharging(50);
        fixture.writeReport("Maximum Capacity: 90%\nCondition: Normal\n");
        BatteryDataProvider& provider = fixture.start();
        provider.updatePeriodicData();
        const BatteryData& data = provider.data();
        QVERIFY(!provider.batteryIOService().connected());
        QVERIFY(!data.charge() && !data.rawMaxCapacity() && !data.adapterName());
        QCOMPARE(data.powerSource(), PowerSource::unknown);
        QCOMPARE(data.chargingStatus(), BatteryChargingStatus::unknown);
        // The status is unknown here too, but so is the power source. That leaves the time
        // untouched at its default and gives frozen, where the row with external power in
        // timeRemaining_data gave estimated.
        QCOMPARE(data.timeRemainingQuality(), TimeQuality::frozen);
        QCOMPARE(data.timeRemaining(), BatteryTime{});

        // The spy must exist before the refresh is asked for, or the signal could be missed.
        QSignalSpy done(&provider, &BatteryDataProvider::healthDataUpdated);
        provider.updateHealthData();
        QVERIFY(done.wait());
        // The report does name 90% and Normal. Without a battery service the provider leaves them
        // out of the model, yet it still signals that the refresh is done.
        QVERIFY(!data.maxCapacity());
        QCOMPARE(data.health(), BatteryHealth::unknown);
        QVERIFY(!data.chargeCycles());
    }

    // A battery inserted while the program runs is found at the next tick.
    void batteryInsertedAfterStart() {
        ProviderFixture fixture(false);
        fixture.discharging(50);
        BatteryDataProvider& provider = fixture.start();
        // The second tick with no service; the first was during construction. Both together must
        // log the missing service once.
        provider.updatePeriodicData();
        QVERIFY(!provider.batteryIOService().connected());
        QCOMPARE(provider.data().charge(), std::nullopt);

        fixture.battery().present = true;
        provider.updatePeriodicData();
        QVERIFY(provider.batteryIOService().connected());
        QCOMPARE(provider.data().charge(), OptInt(50));
        QCOMPARE(provider.data().chargingStatus(), BatteryChargingStatus::discharging);
        QCOMPARE(fixture.log().count("AppleSmartBattery service not found"), 1);
        QCOMPARE(fixture.log().count("Connection to AppleSmartBattery service successful"), 1);
        // A tick on a working connection does not connect again, so the count stays at one.
        provider.updatePeriodicData();
        QCOMPARE(fixture.log().count("Connection to AppleSmartBattery service successful"), 1);
    }

    void healthRefresh_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<OptInt>("maxCapacity");
        QTest::addColumn<BatteryHealth>("health");
        QTest::newRow("normal") << QByteArray("Maximum Capacity: 87%\nCondition: Normal\n")
                                << OptInt(87) << BatteryHealth::normal;
        // The condition is matched without regard to case. The capacity is missing from this
        // report, which does not hold up the health.
        QTest::newRow("lower case")
            << QByteArray("Condition: normal") << OptInt() << BatteryHealth::normal;
        // Contains, not equals.
        QTest::newRow("Normal among other words")
            << QByteArray("Condition: Battery Normal (calibrated)") << OptInt()
            << BatteryHealth::normal;
        // Here the condition has no "normal" in it, and the capacity of 71% is taken over all the
        // same.
        QTest::newRow("service") << QByteArray("Maximum Capacity: 71%\nCondition: Service "
                                               "Recommended\n")
                                 << OptInt(71) << BatteryHealth::service;
        // A missing condition gives unknown, not service.
        QTest::newRow("no condition")
            << QByteArray("Maximum Capacity: 99%\n") << OptInt(99) << BatteryHealth::unknown;
    }

    void healthRefresh() {
        QFETCH(QByteArray, report);
        ProviderFixture fixture;
        fixture.discharging(50);
        fixture.battery().set("CycleCount", qint64(312));
        fixture.battery().set("DesignCycleCount9C", qint64(1000));
        fixture.writeReport(report);
        BatteryDataProvider& provider = fixture.start();
        provider.data().setMaxCapacity(1); // a stale value that the refresh must replace

        QSignalSpy done(&provider, &BatteryDataProvider::healthDataUpdated);
        provider.updateHealthData();
        // The refresh finishes through the event loop, which wait() keeps running. The model must
        // not be checked before this.
        QVERIFY(done.wait());
        // The cycle counts come from the registry and not from the report, but it is this refresh
        // that brings them in.
        QCOMPARE(provider.data().chargeCycles(), OptInt(312));
        QCOMPARE(provider.data().designCycles(), OptInt(1000));
        QTEST(provider.data().maxCapacity(), "maxCapacity");
        QTEST(provider.data().health(), "health");
    }

    // Two refreshes asked for back to back run one after the other, while ticks go on; every
    // model write arrives on the main thread.
    void healthRefreshesQueueAndWriteOnTheMainThread() {
        ProviderFixture fixture;
        fixture.discharging(50);
        fixture.battery().set("CycleCount", qint64(10));
        // Each run adds one line when it starts and one when it ends, so two overlapping runs
        // would leave the lines in another order.
        const QString trace = fixture.path("trace");
        // arg() puts the path in all three places marked %1. The capacity is the number of lines
        // in the trace: 2 after the first run and 4 after the second. The sleep gives an overlap
        // time to show.
        const QString command =
            QString("echo start >> '%1'; sleep 0.3; echo end >> '%1'; "
                    "echo \"Maximum Capacity: $(wc -l < '%1')%%\"; echo 'Condition: Normal'")
                .arg(trace);
        BatteryDataProvider& provider = fixture.start(command);

        QList<QThread*> writers;
        const auto recordWriter = [&writers] {
            writers.append(QThread::currentThread());
        };
        BatteryData& data = provider.data();
        // A direct connection calls the lambda on the thread that emits. With the default kind, a
        // signal from a worker thread would be queued to the test object's thread, and the wrong
        // writer would go unnoticed.
        connect(&data, &BatteryData::chargeCyclesChanged, this, recordWriter, Qt::DirectConnection);
        connect(&data, &BatteryData::maxCapacityChanged, this, recordWriter, Qt::DirectConnection);
        connect(&data, &BatteryData::healthChanged, this, recordWriter, Qt::DirectConnection);

        QSignalSpy done(&provider, &BatteryDataProvider::healthDataUpdated);
        provider.updateHealthData();
        provider.updateHealthData();
        qint64 charge = 50;
        // Ticks go on while the refreshes run. Waiting 50 ms at a time also runs the event loop
        // that delivers their results.
        while (done.count() < 2) {
            fixture.battery().set("CurrentCapacity", --charge);
            provider.updatePeriodicData();
            // Fails once the charge has dropped from 50 to 0 with no signal in that round. That
            // bounds the loop at 50 rounds of up to 50 ms of waiting, about 2.5 s.
            QVERIFY(done.wait(50) || charge > 0);
        }

        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("start\nend\nstart\nend\n"));
        QCOMPARE(data.maxCapacity(), OptInt(4)); // the second run saw the first one's lines
        QCOMPARE(data.health(), BatteryHealth::normal);
        // Without this the loop below would pass on an empty list and prove nothing.
        QVERIFY(!writers.isEmpty());
        for (QThread* writer : writers) {
            QCOMPARE(writer, QThread::currentThread());
        }
    }
};

// Runs on a QCoreApplication without a display; the timer and the signals waited for need its
// event loop.
QTEST_GUILESS_MAIN(BatteryDataProviderTest)
#include "tst_batterydataprovider.moc"
