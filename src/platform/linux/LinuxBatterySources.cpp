#include "FallbackPowerSources.h"
#include "PlatformBatterySources.h"
#include "ShellQuoting.h"
#include "SysfsPowerSources.h"
#include "SysfsSmartBatterySource.h"
#include "UPowerPowerSources.h"

#include <QCoreApplication>

namespace {
// UPower's own time for the machine's battery, in minutes, when it has one.
std::optional<qint64> daemonMinutes(PowerSourceListing& daemon, bool charging) {
    const std::unique_ptr<PowerSourceSnapshot> snapshot = daemon.snapshot();
    const std::optional<QList<int>> sources = snapshot ? snapshot->sources() : std::nullopt;
    if (!sources) {
        return std::nullopt;
    }
    for (const int source : *sources) {
        const std::optional<QVariantMap> description = snapshot->description(source);
        if (description &&
            description->value(QStringLiteral("Type")) == QLatin1String("InternalBattery")) {
            const qint64 minutes = description
                                       ->value(charging ? QStringLiteral("Time to Full Charge")
                                                        : QStringLiteral("Time to Empty"))
                                       .toLongLong();
            return minutes > 0 ? std::optional(minutes) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

// The kernel's power_supply class for the battery and adapter, UPower for the system's time
// estimates (or, without UPower, the kernel's figures described the way UPower would), and
// Pellum's own power report for maximum capacity and condition.
BatteryDataProvider::Sources platformBatterySources() {
    const auto readings = std::make_shared<SysfsBatteryReadings>();
    const std::shared_ptr<PowerSourceListing> upower = std::make_shared<UPowerPowerSources>();
    return {std::make_unique<SysfsSmartBatterySource>(
                readings, [upower](bool charging) { return daemonMinutes(*upower, charging); }),
            std::make_unique<FallbackPowerSources>(upower,
                                                   std::make_unique<SysfsPowerSources>(readings)),
            QLatin1String("LANG=C ") + shellQuoted(QCoreApplication::applicationFilePath()) +
                QLatin1String(" --power-report")};
}
