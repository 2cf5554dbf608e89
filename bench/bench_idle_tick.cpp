// One whole tick as the running program does it, over fake battery sources: the provider writes
// the model, the low-battery warnings look at it, the status item's content renders after the
// tick and hands the status notifier item (on no bus: its own work, not a daemon's) its forms. An
// idle tick reads what the last one did, back to back or after a pause as between real ticks; a
// changed tick moves the charge and the time.
#include "BatteryDataProvider.h"
#include "BatteryWarnings.h"
#include "CapturingLogSink.h"
#include "FakeDesktopNotifier.h"
#include "FakePowerServices.h"
#include "FakePowerSourceListing.h"
#include "FakeSmartBatterySource.h"
#include "MenuBarItemProvider.h"
#include "SettingsData.h"
#include "StatusNotifierItem.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QApplication>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

struct Program {
    Program() {
        battery->set(QStringLiteral("ExternalConnected"), false);
        battery->set(QStringLiteral("IsCharging"), false);
        battery->set(QStringLiteral("FullyCharged"), false);
        battery->set(QStringLiteral("CurrentCapacity"), qint64(37));
        battery->set(QStringLiteral("MaxCapacity"), qint64(100));
        battery->set(QStringLiteral("AppleRawMaxCapacity"), qint64(4000));
        battery->set(QStringLiteral("TimeRemaining"), qint64(269));
        powerSources->sources = {FakePowerSourceListing::internalBattery(269, 0)};
        item.setStatusItem(&statusItem);
        item.update();
        QCoreApplication::processEvents();
    }
    void tick() {
        provider.updatePeriodicData();
        // The content renders once the tick is over.
        QCoreApplication::processEvents();
    }

    std::shared_ptr<FakeSmartBatterySource::State> battery =
        std::make_shared<FakeSmartBatterySource::State>();
    std::shared_ptr<FakePowerSourceListing::State> powerSources =
        std::make_shared<FakePowerSourceListing::State>();
    TestPreferences preferences;
    CapturingLogSink log;
    StoredData store{preferences.suite(), log.logger()};
    BatteryDataProvider provider{
        BatteryDataProvider::Sources{std::make_unique<FakeSmartBatterySource>(battery),
                                     std::make_unique<FakePowerSourceListing>(powerSources),
                                     QString()},
        store, log.logger()};
    SettingsData settings{preferences.suite(), log.logger(), QStringLiteral("1.0")};
    MenuBarItemProvider item{provider, settings, preferences.suite(), log.logger()};
    StatusNotifierItem statusItem{QDBusConnection(QStringLiteral("none")), log.logger()};
    FakePowerServices power;
    FakeDesktopNotifier notifier;
    BatteryWarnings warnings{
        {provider, preferences.suite(), power.services(), notifier, log.logger()}};
};

void idleTick(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        program.tick();
        program.log.clear();
    }
}
BENCHMARK(idleTick)->Unit(benchmark::kMicrosecond);

// The same tick as the running program meets it: five seconds after the last one, with its
// code and data gone cold. A pause between iterations, outside the timing, stands in for them.
void idleTickAfterPause(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        state.PauseTiming();
        QThread::msleep(110);
        QCoreApplication::processEvents();
        program.log.clear();
        state.ResumeTiming();
        program.tick();
    }
}
BENCHMARK(idleTickAfterPause)->Unit(benchmark::kMicrosecond)->Iterations(40);

// A tick that changes the charge (and with it the icon's fill) and the time, or only the time:
// the commonest change, a minute gone by.
void changedTick(benchmark::State& state, bool chargeToo) {
    Program program;
    bool second = false;
    for (auto _ : state) {
        second = !second;
        if (chargeToo) {
            program.battery->set(QStringLiteral("CurrentCapacity"), qint64(second ? 36 : 37));
        }
        program.battery->set(QStringLiteral("TimeRemaining"), qint64(second ? 252 : 259));
        program.tick();
        program.log.clear();
    }
}
BENCHMARK_CAPTURE(changedTick, charge, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(changedTick, time, false)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
