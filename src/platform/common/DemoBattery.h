#pragma once

#include "RegistryProperty.h"

#include <QVariantMap>
#include <functional>
#include <optional>

// A simulated laptop battery for trying Pellum on a machine without one. Over one minute of its
// clock it discharges, gets plugged in, charges, stays full, and is unplugged again; then the
// walk repeats. Every reading is a pure function of the clock, so it can be read from any thread.
class DemoBattery {
public:
    // Milliseconds since the walk began; must be safe to call from any thread.
    using Clock = std::function<qint64()>;

    enum class Phase { discharging, pluggedIn, charging, charged };

    static constexpr qint64 CYCLE_MS = 60'000;
    static constexpr qint64 PLUGGED_IN_AT_MS = 24'000;
    static constexpr qint64 CHARGING_AT_MS = 30'000;
    static constexpr qint64 CHARGED_AT_MS = 50'000;
    // While charging starts, the system is still working out the time to full.
    static constexpr qint64 ESTIMATING_MS = 4'000;
    static constexpr qint64 LOWEST_CHARGE = 60;

    static constexpr qint64 DESIGN_CAPACITY_MAH = 5000;
    static constexpr qint64 FULL_CAPACITY_MAH = 4600;
    static constexpr qint64 CYCLE_COUNT = 142;
    static constexpr qint64 ADAPTER_WATTS = 65;
    static constexpr qint64 ADAPTER_MILLIVOLTS = 20'000;
    static constexpr qint64 ADAPTER_MILLIAMPS = 3'250;

    // A walk on the wall clock, starting now.
    DemoBattery();
    explicit DemoBattery(Clock clock);

    Phase phase() const;
    // Percent, 60 to 100.
    qint64 charge() const;

    // The smart-battery property of that name as the demo holds it now, or absent.
    std::optional<RegistryProperty> property(const QString& name) const;
    // The description of the internal battery among the power sources.
    QVariantMap powerSourceDescription() const;

    // The whole health figure the report prints: full ÷ design capacity, rounded down.
    static qint64 maximumCapacityPercent();

private:
    qint64 cycleTime() const;
    bool externalConnected() const;
    std::optional<qint64> minutesToEmpty() const;
    std::optional<qint64> minutesToFull() const;

    Clock clock_;
};
