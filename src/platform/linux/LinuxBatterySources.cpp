#include "PlatformBatterySources.h"
#include "ShellQuoting.h"
#include "SysfsSmartBatterySource.h"
#include "UPowerPowerSources.h"

#include <QCoreApplication>

// The kernel's power_supply class for the battery and adapter, UPower for the system's time
// estimates, and Pellum's own power report for maximum capacity and condition.
BatteryDataProvider::Sources platformBatterySources() {
    return {std::make_unique<SysfsSmartBatterySource>(), std::make_unique<UPowerPowerSources>(),
            QLatin1String("LANG=C ") + shellQuoted(QCoreApplication::applicationFilePath()) +
                QLatin1String(" --power-report")};
}
