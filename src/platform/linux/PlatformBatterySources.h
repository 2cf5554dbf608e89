#pragma once

#include "BatteryDataProvider.h"

// The battery sources of the running system.
BatteryDataProvider::Sources platformBatterySources();

// Makes the shared provider read the simulated battery of `pellum --demo` instead of the
// system's; only before the provider's first use.
void useDemoBatterySources();
