/*
 * Builds the provider in a function-local static, so that it lives until the process ends and a
 * later call, whatever its choice, installs the same one again.
 */
#include "SharedBatteryDataProvider.h"

#include "BatteryDataProvider.h"
#include "DemoBatterySources.h"
#include "Logger.h"
#include "PlatformBatterySources.h"
#include "StoredData.h"

BatteryDataProvider& SharedBatteryDataProvider::install(BatterySourceChoice choice) {
    static BatteryDataProvider provider(
        choice == BatterySourceChoice::demo ? demoBatterySources() : platformBatterySources(),
        StoredData::shared(), Logger::shared(LogCategory::battery));
    BatteryDataProvider::installShared(provider);
    return provider;
}
