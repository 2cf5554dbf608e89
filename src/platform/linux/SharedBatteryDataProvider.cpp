#include "BatteryDataProvider.h"
#include "Logger.h"
#include "PlatformBatterySources.h"
#include "StoredData.h"

BatteryDataProvider& BatteryDataProvider::shared() {
    static BatteryDataProvider provider(platformBatterySources(), StoredData::shared(),
                                        Logger::shared());
    return provider;
}
