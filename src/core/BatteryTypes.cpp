/*
 * Turns the battery enumerations into text, each value giving its enumerator's own spelling. The
 * switches have no default branch, so a compiler that checks them can warn when an enumerator is
 * added without a name.
 */
#include "BatteryTypes.h"

// The unknown case breaks out to the final return, which also covers a number outside the
// enumeration.
QString caseName(BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::charging:
        return QStringLiteral("charging");
    case BatteryChargingStatus::discharging:
        return QStringLiteral("discharging");
    case BatteryChargingStatus::charged:
        return QStringLiteral("charged");
    case BatteryChargingStatus::finishingCharge:
        return QStringLiteral("finishingCharge");
    case BatteryChargingStatus::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString caseName(PowerSource source) {
    switch (source) {
    case PowerSource::battery:
        return QStringLiteral("battery");
    case PowerSource::external:
        return QStringLiteral("external");
    case PowerSource::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString caseName(BatteryHealth health) {
    switch (health) {
    case BatteryHealth::normal:
        return QStringLiteral("normal");
    case BatteryHealth::service:
        return QStringLiteral("service");
    case BatteryHealth::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

// The fallback here is "frozen" rather than "unknown", so an unexpected value reads as a time that
// is being held.
QString caseName(TimeQuality quality) {
    switch (quality) {
    case TimeQuality::real:
        return QStringLiteral("real");
    case TimeQuality::estimated:
        return QStringLiteral("estimated");
    case TimeQuality::frozen:
        break;
    }
    return QStringLiteral("frozen");
}

// The two reductions have separate names and a third for both together, so a caller comparing
// texts must check for the combined one too.
QString caseName(BatteryLifespan lifespan) {
    switch (lifespan) {
    case BatteryLifespan::good:
        return QStringLiteral("good");
    case BatteryLifespan::reducedMaxCap:
        return QStringLiteral("reducedMaxCap");
    case BatteryLifespan::reducedCycles:
        return QStringLiteral("reducedCycles");
    case BatteryLifespan::reducedMaxCapAndCycles:
        return QStringLiteral("reducedMaxCapAndCycles");
    case BatteryLifespan::unknown:
        break;
    }
    return QStringLiteral("unknown");
}
