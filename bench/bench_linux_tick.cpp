// Tick cost of the Linux sources on a umockdev test bed; run under umockdev-wrapper.
#include "BatteryDataProvider.h"
#include "CapturingLogSink.h"
#include "FakePowerSourceListing.h"
#include "PlatformBatterySources.h"
#include "PrivateUPower.h"
#include "SmartBatteryProperties.h"
#include "StoredData.h"
#include "SysfsSmartBatterySource.h"
#include "TestPreferences.h"
#include "UPowerPowerSources.h"
#include "UmockdevTestbed.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString ROOT = QStringLiteral("/sys/class/power_supply");

void addLaptop(UmockdevTestbed& testbed) {
    testbed.addSupply(QStringLiteral("AC"), {{QStringLiteral("type"), QStringLiteral("Mains")},
                                             {QStringLiteral("online"), QStringLiteral("0")}});
    testbed.addSupply(QStringLiteral("BAT0"),
                      {{QStringLiteral("type"), QStringLiteral("Battery")},
                       {QStringLiteral("present"), QStringLiteral("1")},
                       {QStringLiteral("status"), QStringLiteral("Discharging")},
                       {QStringLiteral("capacity"), QStringLiteral("60")},
                       {QStringLiteral("energy_now"), QStringLiteral("30000000")},
                       {QStringLiteral("energy_full"), QStringLiteral("50000000")},
                       {QStringLiteral("energy_full_design"), QStringLiteral("57000000")},
                       {QStringLiteral("power_now"), QStringLiteral("10000000")},
                       {QStringLiteral("voltage_min_design"), QStringLiteral("11400000")},
                       {QStringLiteral("voltage_now"), QStringLiteral("12000000")},
                       {QStringLiteral("cycle_count"), QStringLiteral("123")}});
}

// What one production tick costs on the sysfs side: one reading of the class, then every
// property the tick asks for from it.
void sysfsReadingAndProperties(benchmark::State& state) {
    UmockdevTestbed testbed;
    addLaptop(testbed);
    const SysfsPowerSupplies supplies(ROOT);
    UsbVendorNames vendors;
    const QStringList names{
        QStringLiteral("CurrentCapacity"),     QStringLiteral("MaxCapacity"),
        QStringLiteral("AppleRawMaxCapacity"), QStringLiteral("ExternalConnected"),
        QStringLiteral("FullyCharged"),        QStringLiteral("IsCharging"),
        QStringLiteral("AdapterDetails"),      QStringLiteral("TimeRemaining")};
    for (auto _ : state) {
        const PowerSupplySnapshot snapshot = supplies.read();
        const SmartBatteryProperties properties(snapshot, vendors);
        for (const QString& name : names) {
            benchmark::DoNotOptimize(properties.property(name));
        }
    }
}
BENCHMARK(sysfsReadingAndProperties)->Unit(benchmark::kMicrosecond);

// Ticks come five seconds apart, so each one finds the sources' readings expired: wait that out
// between iterations, outside the timing.
void tickAsInProduction(benchmark::State& state, BatteryDataProvider& provider) {
    for (auto _ : state) {
        state.PauseTiming();
        QThread::msleep(110);
        state.ResumeTiming();
        provider.updatePeriodicData();
    }
}

// A whole provider tick with the production sysfs source and no UPower.
void tickSysfs(benchmark::State& state) {
    UmockdevTestbed testbed;
    addLaptop(testbed);
    CapturingLogSink log;
    TestPreferences preferences;
    StoredData store(preferences.suite(), log.logger());
    BatteryDataProvider provider(
        {std::make_unique<SysfsSmartBatterySource>(SysfsPowerSupplies(ROOT)),
         std::make_unique<FakePowerSourceListing>(), QString()},
        store, log.logger());
    tickAsInProduction(state, provider);
}
BENCHMARK(tickSysfs)->Unit(benchmark::kMicrosecond)->Iterations(40);

// A whole provider tick over sysfs, reading sysfs afresh for every property: the upper bound.
void tickSysfsUncached(benchmark::State& state) {
    UmockdevTestbed testbed;
    addLaptop(testbed);
    CapturingLogSink log;
    TestPreferences preferences;
    StoredData store(preferences.suite(), log.logger());
    BatteryDataProvider provider({std::make_unique<SysfsSmartBatterySource>(
                                      SysfsPowerSupplies(ROOT), std::make_shared<UsbVendorNames>(),
                                      std::chrono::milliseconds(0)),
                                  std::make_unique<FakePowerSourceListing>(), QString()},
                                 store, log.logger());
    for (auto _ : state) {
        provider.updatePeriodicData();
    }
}
BENCHMARK(tickSysfsUncached)->Unit(benchmark::kMicrosecond);

// A whole tick with the production wiring on a system bus without UPower: the daemon is asked,
// then the battery is described from sysfs over the rate of the last minute.
void tickWithoutUPower(benchmark::State& state) {
    UmockdevTestbed testbed;
    addLaptop(testbed);
    QTemporaryDir folder;
    PrivateUPower bus(folder.path());
    QString why;
    if (!bus.startBus(&why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.busAddress().toUtf8());
    CapturingLogSink log;
    TestPreferences preferences;
    StoredData store(preferences.suite(), log.logger());
    BatteryDataProvider provider(platformBatterySources(), store, log.logger());
    tickAsInProduction(state, provider);
}
BENCHMARK(tickWithoutUPower)->Unit(benchmark::kMicrosecond)->Iterations(40);

// A whole tick with the production sources: sysfs plus UPower on a private bus.
void tickWithUPower(benchmark::State& state) {
    UmockdevTestbed testbed;
    addLaptop(testbed);
    QTemporaryDir folder;
    PrivateUPower upower(folder.path());
    QString why;
    if (!upower.startBus(&why) || !upower.startDaemon(&why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    CapturingLogSink log;
    TestPreferences preferences;
    StoredData store(preferences.suite(), log.logger());
    BatteryDataProvider provider(
        {std::make_unique<SysfsSmartBatterySource>(SysfsPowerSupplies(ROOT)),
         std::make_unique<UPowerPowerSources>(upower.busAddress()), QString()},
        store, log.logger());
    tickAsInProduction(state, provider);
}
BENCHMARK(tickWithUPower)->Unit(benchmark::kMicrosecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (!UmockdevTestbed::preloaded()) {
        std::fprintf(stderr, "run under umockdev-wrapper\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
