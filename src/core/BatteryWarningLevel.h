#pragma once

#include <QString>

// How near the battery is to running out: nothing to say, low, critically low, or so low that the
// system is about to act on its own (hibernate or power the computer off).
enum class BatteryWarningLevel { none, low, critical, action };

// The level's own name, as scripts see it.
QString caseName(BatteryWarningLevel level);
