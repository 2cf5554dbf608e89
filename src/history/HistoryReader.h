#pragma once

#include "BatteryHistory.h"

class BatteryDataProvider;

// The record's reading of the battery model and readers, as the last tick left them: the
// machine's batteries summed, as the status item shows them; absent while no battery is read.
BatteryHistory::Reader historyReader(BatteryDataProvider& provider);
