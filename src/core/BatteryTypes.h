#pragma once

#include <QString>

// The closed sets of the battery model. caseName gives each case's own name, as scripts see it.

enum class BatteryChargingStatus { charging, discharging, charged, finishingCharge, unknown };

enum class PowerSource { battery, external, unknown };

enum class BatteryHealth { normal, service, unknown };

// Where the remaining time comes from: the battery's own figure, our estimate, or kept from before.
enum class TimeQuality { real, estimated, frozen };

enum class BatteryLifespan { good, reducedMaxCap, reducedCycles, reducedMaxCapAndCycles, unknown };

QString caseName(BatteryChargingStatus status);
QString caseName(PowerSource source);
QString caseName(BatteryHealth health);
QString caseName(TimeQuality quality);
QString caseName(BatteryLifespan lifespan);
