// Cost of one sysfs reading and the properties a tick asks for, over a plain folder laid out like
// /sys/class/power_supply: the parsing and file handling without umockdev's interception.
#include "SmartBatteryProperties.h"
#include "SysfsPowerSupplies.h"
#include "UsbVendorNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void writeSupply(const QString& root, const QString& name,
                 const QList<std::pair<const char*, const char*>>& attributes) {
    QDir().mkpath(root + QLatin1Char('/') + name);
    for (const auto& [attribute, value] : attributes) {
        QFile file(root + QLatin1Char('/') + name + QLatin1Char('/') + QLatin1String(attribute));
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the fixture");
        }
        file.write(QByteArray(value) + '\n');
    }
}

void sysfsReadingOnPlainFiles(benchmark::State& state) {
    QTemporaryDir dir;
    const QString root = dir.path();
    writeSupply(root, QStringLiteral("AC"), {{"type", "Mains"}, {"online", "0"}});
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
                 {"cycle_count", "123"}});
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
BENCHMARK(sysfsReadingOnPlainFiles)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
