#include "FallbackPowerSources.h"
#include "LinuxChargeLimitControl.h"
#include "PlatformBatterySources.h"
#include "ShellQuoting.h"
#include "SysfsPowerSources.h"
#include "SysfsSmartBatterySource.h"
#include "UPowerChargeThreshold.h"
#include "UPowerPowerSources.h"

#include <QCoreApplication>
#include <QFile>
#include <climits>
#include <unistd.h>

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

// This executable's path as the shell is to run it. A path that is not valid in the locale's
// encoding (a folder name in Latin-1 under UTF-8) would not survive the round trip through
// text, so the kernel's own name for it stands in, which also outlives a replaced file.
QString executablePath() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer) {
        return QCoreApplication::applicationFilePath();
    }
    const QByteArray bytes(buffer, length);
    const QString path = QFile::decodeName(bytes);
    if (QFile::encodeName(path) == bytes) {
        return path;
    }
    return QStringLiteral("/proc/%1/exe").arg(::getpid());
}

} // namespace

// The kernel's power_supply class for the battery and adapter, UPower for the system's time
// estimates (or, without UPower, the kernel's figures described the way UPower would), and
// Pellum's own power report for maximum capacity and condition; the charge limit from the same
// readings.
BatteryDataProvider::Sources platformBatterySources() {
    const auto readings = std::make_shared<SysfsBatteryReadings>();
    const std::shared_ptr<PowerSourceListing> upower = std::make_shared<UPowerPowerSources>();
    return {std::make_unique<SysfsSmartBatterySource>(
                readings, [upower](bool charging) { return daemonMinutes(*upower, charging); }),
            std::make_unique<FallbackPowerSources>(upower,
                                                   std::make_unique<SysfsPowerSources>(readings)),
            QLatin1String("LANG=C ") + shellQuoted(executablePath()) +
                QLatin1String(" --power-report"),
            std::make_shared<LinuxChargeLimitControl>(readings,
                                                      std::make_unique<UPowerChargeThreshold>(),
                                                      LinuxChargeLimitControl::Paths::installed())};
}
