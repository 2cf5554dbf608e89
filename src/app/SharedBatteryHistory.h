#pragma once

#include "PellumExport.h"
#include "SharedBatteryDataProvider.h"

#include <QString>

class BatteryDataProvider;
class BatteryHistory;

// The production wiring of the battery's record: sampled at every tick of the provider, written
// before the machine sleeps, and on the first run filled from the system's own history. The
// simulated battery of `pellum --demo` gets a record of its own, a month of made-up use in a
// scratch file, so that the user's record never holds it.
class PELLUM_EXPORT SharedBatteryHistory {
public:
    // Builds the process-wide record (on the first call only) over the provider.
    static BatteryHistory& install(BatterySourceChoice choice, BatteryDataProvider& provider);
    // Where the user's record is kept.
    static QString userFilePath();
};
