// Cost of one sysfs reading and the properties a tick asks for, over a plain folder laid out like
// /sys/class/power_supply: the parsing and file handling without umockdev's interception; and of
// a whole provider tick over it, without UPower and with UPower mirrored (the daemon on a private
// bus, over this machine's own /sys).
#include "BatteryDataProvider.h"
#include "CapturingLogSink.h"
#include "FakePowerSourceListing.h"
#include "PrivateUPower.h"
#include "SmartBatteryProperties.h"
#include "StoredData.h"
#include "SysfsPowerSupplies.h"
#include "SysfsSmartBatterySource.h"
#include "TestPreferences.h"
#include "UPowerPowerSources.h"
#include "UsbVendorNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {
// Each attribute file, and with listed the same values in the entry's uevent file as the kernel
// lists them (older kernels list no type there, so the attribute files are read one by one).
void writeSupply(const QString& root, const QString& name,
                 const QList<std::pair<const char*, const char*>>& attributes, bool listed) {
    const QString folder = root + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    const auto write = [&](const QString& file, const QByteArray& text) {
        QFile output(folder + QLatin1Char('/') + file);
        if (!output.open(QIODevice::WriteOnly) || output.write(text) != text.size()) {
            qFatal("cannot write the fixture");
        }
    };
    QByteArray uevent = "POWER_SUPPLY_NAME=" + name.toUtf8() + '\n';
    for (const auto& [attribute, value] : attributes) {
        write(QLatin1String(attribute), QByteArray(value) + '\n');
        if (listed || QByteArrayView(attribute) != "type") {
            uevent += "POWER_SUPPLY_" + QByteArray(attribute).toUpper() + '=' + value + '\n';
        }
    }
    write(QStringLiteral("uevent"), uevent);
}

void writeLaptop(const QString& root, bool listed = true) {
    writeSupply(root, QStringLiteral("AC"), {{"type", "Mains"}, {"online", "0"}}, listed);
    writeSupply(root, QStringLiteral("BAT0"),
                {{"type", "Battery"},
                 {"present", "1"},
                 {"status", "Discharging"},
                 {"capacity", "60"},
                 {"energy_now", "30000000"},
                 {"energy_full", "50000000"},
                 {"energy_full_design", "57000000"},
                 {"power_now", "10000000"},
                 {"voltage_min_design", "11400000"},
                 {"voltage_now", "12000000"},
                 {"cycle_count", "123"}},
                listed);
}

// The argument: 1 for a kernel that lists the properties in the uevent file, 0 for one that does
// not.
void sysfsReadingOnPlainFiles(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = dir.path();
    writeLaptop(root, state.range(0) != 0);
    const SysfsPowerSupplies supplies(root);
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
BENCHMARK(sysfsReadingOnPlainFiles)
    ->ArgName("uevent")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// A reading alone of the laptop (files:0), and of the same laptop as a ThinkPad on a kernel
// before 6.14 (files:1): its charge limit's files beside the battery, outside its uevent listing,
// read at each reading.
void sysfsReadingWithChargeLimitFiles(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = dir.path();
    writeLaptop(root);
    const auto files =
        state.range(0) != 0
            ? QList<std::pair<const char*, const char*>>{{"charge_control_start_threshold", "75\n"},
                                                         {"charge_control_end_threshold", "80\n"},
                                                         {"charge_behaviour",
                                                          "[auto] inhibit-charge\n"}}
            : QList<std::pair<const char*, const char*>>{};
    for (const auto& [file, value] : files) {
        QFile output(root + QStringLiteral("/BAT0/") + QLatin1String(file));
        if (!output.open(QIODevice::WriteOnly) || output.write(value) <= 0) {
            qFatal("cannot write the fixture");
        }
    }
    const SysfsPowerSupplies supplies(root);
    for (auto _ : state) {
        benchmark::DoNotOptimize(supplies.read());
    }
}
BENCHMARK(sysfsReadingWithChargeLimitFiles)
    ->ArgName("files")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Ticks come five seconds apart, and the daemon's signals arrive between them: wait and let the
// event loop run between iterations, outside the timing.
void ticks(benchmark::State& state, BatteryDataProvider& provider) {
    for (auto _ : state) {
        state.PauseTiming();
        QThread::msleep(110);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        provider.updatePeriodicData();
    }
}

void tickOnPlainFiles(benchmark::State& state) {
    QTemporaryDir dir;
    writeLaptop(dir.path(), state.range(0) != 0);
    CapturingLogSink log;
    TestPreferences preferences;
    StoredData store(preferences.suite(), log.logger());
    BatteryDataProvider provider(
        {std::make_unique<SysfsSmartBatterySource>(SysfsPowerSupplies(dir.path())),
         std::make_unique<FakePowerSourceListing>(), QString()},
        store, log.logger());
    ticks(state, provider);
}
BENCHMARK(tickOnPlainFiles)
    ->ArgName("uevent")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40);

void tickOnPlainFilesWithUPower(benchmark::State& state) {
    QTemporaryDir dir;
    writeLaptop(dir.path(), state.range(0) != 0);
    QTemporaryDir busDir(QStringLiteral("/tmp/pellum-bench-XXXXXX"));
    PrivateUPower upower(busDir.path());
    QString why;
    if (!upower.startBus(&why) || !upower.startDaemon(&why)) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    CapturingLogSink log;
    TestPreferences preferences;
    StoredData store(preferences.suite(), log.logger());
    BatteryDataProvider provider(
        {std::make_unique<SysfsSmartBatterySource>(SysfsPowerSupplies(dir.path())),
         std::make_unique<UPowerPowerSources>(upower.busAddress()), QString()},
        store, log.logger());
    ticks(state, provider);
}
BENCHMARK(tickOnPlainFilesWithUPower)
    ->ArgName("uevent")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
