#pragma once

#include "PellumExport.h"

class BatteryDataProvider;

// Which battery the program shows: the system's, or the simulated one of `pellum --demo`.
enum class BatterySourceChoice { system, demo };

// The production wiring of the battery provider: the application knows which sources the
// platform offers and whether the simulated battery was asked for, so it builds the provider here
// and hands it down as BatteryDataProvider::shared().
class PELLUM_EXPORT SharedBatteryDataProvider {
public:
    // Builds the process-wide provider (on the first call only; later calls return it as it is)
    // and installs it as BatteryDataProvider::shared().
    static BatteryDataProvider& install(BatterySourceChoice choice);
};
