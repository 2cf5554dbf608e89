/*
 * Turns a clock into the readings of a battery, with no state that advances between calls. The
 * clock's time is folded into one cycle, the time in the cycle picks the phase, and the two give
 * the charge; minutes, milliamp hours, power and temperature then follow from those. The property
 * lookup and the power source description both draw on these helpers, so the two views tell of the
 * same walk.
 */
#include "DemoBattery.h"

#include <QElapsedTimer>
#include <memory>

namespace {
// Minutes of use per percent of charge, and of charging per missing percent.
constexpr qint64 MINUTES_PER_PERCENT_USED = 3;
constexpr qint64 MINUTES_PER_PERCENT_CHARGED = 2;
// Hundredths of a degree Celsius.
constexpr qint64 TEMPERATURE_DISCHARGING = 3055;
constexpr qint64 TEMPERATURE_CHARGING = 3410;
// The batteries' power in mW while the walk uses and charges them.
constexpr qint64 POWER_DISCHARGING = -9'400;
constexpr qint64 POWER_CHARGING = 41'500;

// Linear from `from` at `start` to `to` at `end`, whole numbers, rounded toward `from`.
qint64 interpolate(qint64 time, qint64 start, qint64 end, qint64 from, qint64 to) {
    // Multiplying before dividing keeps the fraction until the end, and integer division drops it
    // toward zero, hence toward `from`. 1,000 ms into the discharge: 100 + (-40 × 1,000) / 24,000
    // = 100 - 1 = 99. `end` must differ from `start`.
    return from + (to - from) * (time - start) / (end - start);
}

DemoBattery::Clock wallClock() {
    // Copies of the returned function share this one timer, so a copied clock goes on counting
    // from the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] {
        return timer->elapsed();
    };
}
} // namespace

DemoBattery::DemoBattery() : DemoBattery(wallClock()) {}

DemoBattery::DemoBattery(Clock clock) : clock_(std::move(clock)) {}

qint64 DemoBattery::cycleTime() const {
    // The remainder takes the sign of the dividend, so a clock before zero needs the shift: -1
    // becomes 59,999, while 61,000 is simply 1,000.
    const qint64 time = clock_() % CYCLE_MS;
    return time < 0 ? time + CYCLE_MS : time;
}

DemoBattery::Phase DemoBattery::phase() const {
    const qint64 time = cycleTime();
    // A phase begins exactly at its bound: at 24,000 ms the battery is already plugged in. The
    // order of the tests matters, since each relies on the earlier ones having failed.
    if (time < PLUGGED_IN_AT_MS) {
        return Phase::discharging;
    }
    if (time < CHARGING_AT_MS) {
        return Phase::pluggedIn;
    }
    if (time < CHARGED_AT_MS) {
        return Phase::charging;
    }
    return Phase::charged;
}

qint64 DemoBattery::charge() const {
    const qint64 time = cycleTime();
    switch (phase()) {
    case Phase::discharging:
        return interpolate(time, 0, PLUGGED_IN_AT_MS, 100, LOWEST_CHARGE);
    case Phase::pluggedIn:
        return LOWEST_CHARGE;
    case Phase::charging:
        return interpolate(time, CHARGING_AT_MS, CHARGED_AT_MS, LOWEST_CHARGE, 100);
    case Phase::charged:
        return 100;
    }
    return 100;
}

bool DemoBattery::externalConnected() const {
    return phase() != Phase::discharging;
}

std::optional<qint64> DemoBattery::minutesToEmpty() const {
    if (phase() != Phase::discharging) {
        return std::nullopt;
    }
    // Counts down to an empty battery, although the walk turns round at 60 %: a charge of 80 gives
    // 240 minutes, the lowest charge 180.
    return charge() * MINUTES_PER_PERCENT_USED;
}

std::optional<qint64> DemoBattery::minutesToFull() const {
    if (phase() != Phase::charging) {
        return std::nullopt;
    }
    return (100 - charge()) * MINUTES_PER_PERCENT_CHARGED;
}

std::optional<RegistryProperty> DemoBattery::property(const QString& name) const {
    const Phase now = phase();
    if (name == QLatin1String("ExternalConnected")) {
        return externalConnected();
    }
    if (name == QLatin1String("IsCharging")) {
        return now == Phase::charging;
    }
    if (name == QLatin1String("FullyCharged")) {
        return now == Phase::charged;
    }
    if (name == QLatin1String("CurrentCapacity")) {
        return charge();
    }
    if (name == QLatin1String("MaxCapacity")) {
        return qint64(100);
    }
    if (name == QLatin1String("AppleRawCurrentCapacity")) {
        // At 60 % this is 4,600 × 60 / 100 = 2,760 mAh.
        return FULL_CAPACITY_MAH * charge() / 100;
    }
    if (name == QLatin1String("AppleRawMaxCapacity")) {
        return FULL_CAPACITY_MAH;
    }
    if (name == QLatin1String("DesignCapacity")) {
        return DESIGN_CAPACITY_MAH;
    }
    if (name == QLatin1String("CycleCount")) {
        return CYCLE_COUNT;
    }
    if (name == QLatin1String("Temperature")) {
        return now == Phase::charging ? TEMPERATURE_CHARGING : TEMPERATURE_DISCHARGING;
    }
    if (name == QLatin1String("TimeRemaining")) {
        // Plugged in without charging, or full, neither estimate exists and the property is
        // absent.
        const auto minutes = now == Phase::discharging ? minutesToEmpty() : minutesToFull();
        return minutes ? std::optional<RegistryProperty>(*minutes) : std::nullopt;
    }
    if (name == QLatin1String("AvgTimeToEmpty")) {
        const auto minutes = minutesToEmpty();
        return minutes ? std::optional<RegistryProperty>(*minutes) : std::nullopt;
    }
    if (name == QLatin1String("AvgTimeToFull")) {
        const auto minutes = minutesToFull();
        return minutes ? std::optional<RegistryProperty>(*minutes) : std::nullopt;
    }
    if (name == QLatin1String("BatteryPower")) {
        return now == Phase::discharging ? POWER_DISCHARGING
               : now == Phase::charging  ? POWER_CHARGING
                                         : qint64(0);
    }
    if (name == QLatin1String("Serial")) {
        return QStringLiteral("PELLUM-DEMO-0001");
    }
    // On battery this test fails and the lookup ends as for an unknown name: absent, not an empty
    // dictionary.
    if (name == QLatin1String("AdapterDetails") && externalConnected()) {
        return RegistryDictionary{
            {QStringLiteral("Watts"), ADAPTER_WATTS},
            {QStringLiteral("AdapterVoltage"), ADAPTER_MILLIVOLTS},
            {QStringLiteral("Current"), ADAPTER_MILLIAMPS},
            {QStringLiteral("Name"), QStringLiteral("65W USB-C Power Adapter")},
            {QStringLiteral("Manufacturer"), QStringLiteral("Pellum Demo")},
        };
    }
    return std::nullopt;
}

QVariantMap DemoBattery::powerSourceDescription() const {
    // As the system describes its battery: -1 while the time in the current state is still being
    // estimated, 0 for the state the battery is not in.
    const Phase now = phase();
    const qint64 toEmpty = now == Phase::discharging ? minutesToEmpty().value_or(-1) : 0;
    // Matters only while charging: from 30,000 ms until 34,000 ms the time to full is -1, and at
    // 34,000 ms, with the charge at 68, it becomes 32 × 2 = 64 minutes. The property lookup gives
    // its minutes without this wait.
    const bool estimating = cycleTime() < CHARGING_AT_MS + ESTIMATING_MS;
    const qint64 toFull = now != Phase::charging ? 0
                          : estimating           ? -1
                                                 : minutesToFull().value_or(-1);
    return {
        {QStringLiteral("Type"), QStringLiteral("InternalBattery")},
        {QStringLiteral("Name"), QStringLiteral("InternalBattery-0")},
        {QStringLiteral("Current Capacity"), charge()},
        {QStringLiteral("Max Capacity"), qint64(100)},
        {QStringLiteral("Is Charging"), now == Phase::charging},
        {QStringLiteral("Power Source State"),
         externalConnected() ? QStringLiteral("AC Power") : QStringLiteral("Battery Power")},
        {QStringLiteral("Time to Empty"), toEmpty},
        {QStringLiteral("Time to Full Charge"), toFull},
    };
}

qint64 DemoBattery::maximumCapacityPercent() {
    // Multiplied first, since 4,600 / 5,000 alone would be 0 in whole numbers; this way it is 92.
    return FULL_CAPACITY_MAH * 100 / DESIGN_CAPACITY_MAH;
}
