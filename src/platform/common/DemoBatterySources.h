#pragma once

#include "BatteryDataProvider.h"
#include "DemoBattery.h"

#include <QString>
#include <memory>

// The battery sources of `pellum --demo`: the smart-battery properties and the power sources of
// one simulated battery, and a power report that matches it.
BatteryDataProvider::Sources
demoBatterySources(std::shared_ptr<const DemoBattery> battery = std::make_shared<DemoBattery>());

// The text of the demo's power report.
QString demoPowerReport();
