#pragma once

#include "BatteryDataProvider.h"

// The battery sources of the running system.
BatteryDataProvider::Sources platformBatterySources();
