// Cost of one refresh tick over in-memory sources: the rules and the model, without any I/O.
#include "BatteryDataProvider.h"
#include "LogSink.h"
#include "Logger.h"
#include "PreferenceSuite.h"
#include "StoredData.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Times one provider update against fixed in-memory data. The fakes stand in for the battery
// properties and the power source listing; the provider owns both through unique pointers and
// pulls from them when it updates. The fakes hold no changing state, so what differs between ticks
// comes from the provider and its store. The benchmark function builds everything, runs a few
// untimed updates and then times the rest.
class MemorySmartBattery final : public SmartBatteryPropertySource {
public:
    explicit MemorySmartBattery(QMap<QString, RegistryProperty> properties)
        : properties_(std::move(properties)) {}
    // Any name matches and gets handle 1, which the other two methods ignore, so there is no
    // handle bookkeeping to keep in step.
    quint32 matchingService(const QString&) override { return 1; }
    // A name missing from the map gives nullopt, not a default value, so the provider sees an
    // absent property as absent.
    std::optional<RegistryProperty> property(quint32, const QString& name) override {
        const auto found = properties_.constFind(name);
        return found == properties_.constEnd() ? std::nullopt : std::optional(*found);
    }
    int release(quint32) override { return 0; }

private:
    QMap<QString, RegistryProperty> properties_;
};

class MemorySnapshot final : public PowerSourceSnapshot {
public:
    std::optional<QList<int>> sources() override { return QList<int>{0}; }
    // The map is built anew at each call, so its allocations count towards the measured tick. The
    // 48 agrees with TimeRemaining in the battery's properties below; change both together.
    std::optional<QVariantMap> description(int) override {
        return QVariantMap{{QStringLiteral("Type"), QStringLiteral("InternalBattery")},
                           {QStringLiteral("Time to Empty"), qint64(0)},
                           {QStringLiteral("Time to Full Charge"), qint64(48)}};
    }
};

class MemoryPowerSources final : public PowerSourceListing {
public:
    std::unique_ptr<PowerSourceSnapshot> snapshot() override {
        return std::make_unique<MemorySnapshot>();
    }
};

class SilentSink final : public LogSink {
public:
    void write(const LogEntry&) override {}
};

// A laptop charging from a USB-C adapter, past its four sampling ticks.
void tick(benchmark::State& state) {
    // QCoreApplication keeps a reference to argc, so argc is declared first and outlives it. The
    // library may call this function several times while it looks for an iteration count; each
    // call has its own application, destroyed on return.
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    QTemporaryDir dir;
    PreferenceSuite preferences(dir.filePath(QStringLiteral("bench.conf")));
    SilentSink sink;
    Logger logger(sink);
    StoredData store(preferences, logger);
    // The figures agree with each other: 3250 × 20000 / 1,000,000 = 65.
    const RegistryDictionary adapter{{QStringLiteral("Name"), QStringLiteral("USB-C")},
                                     {QStringLiteral("Manufacturer"), QStringLiteral("Acme")},
                                     {QStringLiteral("Watts"), qint64(65)},
                                     {QStringLiteral("Current"), qint64(3250)},
                                     {QStringLiteral("AdapterVoltage"), qint64(20000)}};
    BatteryDataProvider provider(
        {std::make_unique<MemorySmartBattery>(
             QMap<QString, RegistryProperty>{{QStringLiteral("ExternalConnected"), true},
                                             {QStringLiteral("IsCharging"), true},
                                             {QStringLiteral("FullyCharged"), false},
                                             {QStringLiteral("CurrentCapacity"), qint64(57)},
                                             {QStringLiteral("MaxCapacity"), qint64(100)},
                                             {QStringLiteral("AppleRawMaxCapacity"), qint64(4500)},
                                             {QStringLiteral("TimeRemaining"), qint64(48)},
                                             {QStringLiteral("AdapterDetails"), adapter}}),
         std::make_unique<MemoryPowerSources>(), QStringLiteral("true")},
        store, logger);
    // Timing starts with the loop over state, so these updates are not counted. Each call of the
    // function has a new provider and must settle it again.
    for (int settle = 0; settle < 4; ++settle) {
        provider.updatePeriodicData();
    }
    for (auto _ : state) {
        provider.updatePeriodicData();
    }
}
BENCHMARK(tick);
} // namespace

// The main function supplied here creates no Qt application, which is why the benchmark makes its
// own.
BENCHMARK_MAIN();
