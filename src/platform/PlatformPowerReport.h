#pragma once

#include <QString>

// The running system's power report, which `pellum --power-report` prints: the batteries' charge,
// cycles and health and the adapter, in the style of a system power report. The health refresh
// reads its "Maximum Capacity: N%" and "Condition: …" lines.
QString platformPowerReport();
