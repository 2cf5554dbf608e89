/*
 * Maps the warning levels to fixed lowercase names; none shares the final return with any value
 * outside the enum.
 */
#include "BatteryWarningLevel.h"

QString caseName(BatteryWarningLevel level) {
    switch (level) {
    case BatteryWarningLevel::low:
        return QStringLiteral("low");
    case BatteryWarningLevel::critical:
        return QStringLiteral("critical");
    case BatteryWarningLevel::action:
        return QStringLiteral("action");
    case BatteryWarningLevel::none:
        break;
    }
    return QStringLiteral("none");
}
