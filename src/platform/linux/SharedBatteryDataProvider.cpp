/*
 * Creates the one battery provider on the first shared() call and chooses its sources just then,
 * so useDemoBatterySources() has an effect only when called before that.
 */
#include "BatteryDataProvider.h"
#include "DemoBatterySources.h"
#include "Logger.h"
#include "PlatformBatterySources.h"
#include "StoredData.h"

namespace {
bool& demoSelected() {
    static bool selected = false;
    return selected;
}
} // namespace

void useDemoBatterySources() {
    demoSelected() = true;
}

BatteryDataProvider& BatteryDataProvider::shared() {
    static BatteryDataProvider provider(demoSelected() ? demoBatterySources()
                                                       : platformBatterySources(),
                                        StoredData::shared(), Logger::shared());
    return provider;
}
