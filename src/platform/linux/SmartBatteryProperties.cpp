/*
 * Answers lookups of battery properties by name, each computed from one snapshot of the power
 * supplies. property() finds the method behind a name and wraps its result. externalConnected()
 * and isCharging() judge the state, direction() combines them, and batteryPower() and
 * timeRemaining() take their sign or their target from it. Capacities are summed over all
 * batteries, while the cycle count, temperature, serial number and average times come from the
 * first one. A value that cannot be determined is nullopt.
 */
#include "SmartBatteryProperties.h"

#include "CheckedNumbers.h"
#include "PowerReport.h"
#include "UsbVendorNames.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace {

// The top of the percent scale: capacities() pairs it with a percentage as the full amount.
constexpr qint64 DEFAULT_CHARGE_LIMIT = 100;
// UPower counts an idle battery on external power as fully charged from this charge on.
constexpr double FULLY_CHARGED_PERCENT = 90.0;
// Times beyond this many minutes come from a rate too small to mean anything.
constexpr double LONGEST_TIME_MINUTES = 1e7;

// The sum of one amount over all batteries; absent when any battery lacks it.
template <typename Amount>
std::optional<Amount>
sumOver(const QList<PowerSupplyReading>& batteries,
        const std::function<std::optional<Amount>(const PowerSupplyReading&)>& amount) {
    // No batteries means no amount, which differs from a total of zero.
    if (batteries.isEmpty()) {
        return std::nullopt;
    }
    Amount total{};
    for (const PowerSupplyReading& battery : batteries) {
        const std::optional<Amount> value = amount(battery);
        if (!value) {
            return std::nullopt;
        }
        // Whole numbers are added with an overflow check, and an overflowing total counts as
        // absent. Floating-point totals cannot wrap, so they are added directly.
        if constexpr (std::is_integral_v<Amount>) {
            const std::optional<qint64> next = CheckedNumbers::sum(total, *value);
            if (!next) {
                return std::nullopt;
            }
            total = *next;
        } else {
            total += *value;
        }
    }
    return total;
}

// The time in whole minutes for an amount to pass at a rate. Both must be in matching units, such
// as mWh and mW or µAh and µA: 30,000 mWh at 12,000 mW take 150 minutes.
std::optional<qint64> minutesFrom(double amount, double rate) {
    // The negated comparisons also turn away NaN, which fails every comparison.
    if (!(rate > 0) || !(amount >= 0)) {
        return std::nullopt;
    }
    const double minutes = amount / rate * 60.0;
    // The bound also keeps the conversion to qint64 below within range.
    if (!std::isfinite(minutes) || minutes > LONGEST_TIME_MINUTES) {
        return std::nullopt;
    }
    return qint64(minutes);
}

// The driver's own units where it reports them, so that no voltage conversion is needed, else mWh
// and mW.
std::optional<BatteryFlow> nativeFlow(const PowerSupplyReading& battery) {
    using Unit = BatteryFlow::Unit;
    // The energy figures are taken when the rate is in the same unit, or when there is no current
    // to derive a rate from. A driver with energy figures and only a current goes on to a later
    // branch, since this one would give it a rate of 0.
    if (battery.energyNow && battery.energyFull && (battery.powerNow || !battery.currentNow)) {
        return BatteryFlow{double(*battery.energyNow), double(*battery.energyFull),
                           battery.powerNow ? std::abs(double(*battery.powerNow)) : 0.0,
                           Unit::microwattHours};
    }
    // The same rule with the units swapped: charge figures with only a power reading go on to the
    // conversion below.
    if (battery.chargeNow && battery.chargeFull && (battery.currentNow || !battery.powerNow)) {
        return BatteryFlow{double(*battery.chargeNow), double(*battery.chargeFull),
                           battery.currentNow ? std::abs(double(*battery.currentNow)) : 0.0,
                           Unit::microampHours};
    }
    // Reached with mixed units, such as energy with current: amounts and rate are all brought to
    // mWh and mW. A missing rate becomes 0, for which minutesFrom() gives no time.
    const auto now = battery.energyNowMilliwattHours();
    const auto full = battery.energyFullMilliwattHours();
    if (now && full) {
        return BatteryFlow{*now, *full, battery.powerMilliwatts().value_or(0.0),
                           Unit::milliwattHours};
    }
    return std::nullopt;
}

// Wraps a getter's typed result in the common property type and keeps an absent value absent.
template <typename Value>
std::optional<RegistryProperty> asProperty(const std::optional<Value>& value) {
    if (value) {
        return RegistryProperty(*value);
    }
    return std::nullopt;
}

std::optional<qint64> secondsToMinutes(std::optional<qint64> seconds) {
    return seconds ? std::optional(*seconds / 60) : std::nullopt;
}

} // namespace

// averageRate takes the place of the momentary rate in timeRemaining(), so it must be positive and
// in the unit that flow() uses for this snapshot.
SmartBatteryProperties::SmartBatteryProperties(const PowerSupplySnapshot& snapshot,
                                               UsbVendorNames& vendors,
                                               std::optional<double> averageRate)
    : snapshot_(snapshot)
    , vendors_(vendors)
    , averageRate_(averageRate) {}

std::optional<RegistryProperty> SmartBatteryProperties::property(const QString& name) const {
    // Built once, at the first call, and shared by all instances, which is why the entries take
    // the instance as an argument and capture nothing. A property can be looked up only when it
    // has an entry here.
    static const QHash<
        QString, std::function<std::optional<RegistryProperty>(const SmartBatteryProperties&)>>
        properties{
            {QStringLiteral("ExternalConnected"),
             [](auto& p) {
                 return asProperty(p.externalConnected());
             }},
            {QStringLiteral("IsCharging"),
             [](auto& p) {
                 return asProperty(p.isCharging());
             }},
            {QStringLiteral("FullyCharged"),
             [](auto& p) {
                 return asProperty(p.fullyCharged());
             }},
            {QStringLiteral("AppleRawCurrentCapacity"),
             [](auto& p) {
                 return asProperty(p.rawCurrentCapacity());
             }},
            {QStringLiteral("AppleRawMaxCapacity"),
             [](auto& p) {
                 return asProperty(p.rawMaxCapacity());
             }},
            {QStringLiteral("CurrentCapacity"),
             [](auto& p) {
                 return asProperty(p.currentCapacity());
             }},
            {QStringLiteral("MaxCapacity"),
             [](auto& p) {
                 return asProperty(p.maxCapacity());
             }},
            {QStringLiteral("CycleCount"),
             [](auto& p) {
                 return asProperty(p.cycleCount());
             }},
            {QStringLiteral("DesignCapacity"),
             [](auto& p) {
                 return asProperty(p.designCapacity());
             }},
            {QStringLiteral("Temperature"),
             [](auto& p) {
                 return asProperty(p.temperature());
             }},
            {QStringLiteral("TimeRemaining"),
             [](auto& p) {
                 return asProperty(p.timeRemaining());
             }},
            {QStringLiteral("AvgTimeToEmpty"),
             [](auto& p) {
                 return asProperty(p.averageTimeToEmpty());
             }},
            {QStringLiteral("AvgTimeToFull"),
             [](auto& p) {
                 return asProperty(p.averageTimeToFull());
             }},
            {QStringLiteral("Serial"),
             [](auto& p) {
                 return asProperty(p.serial());
             }},
            {QStringLiteral("BatteryPower"),
             [](auto& p) {
                 return asProperty(p.batteryPower());
             }},
            {QStringLiteral("MaximumCapacityPercent"),
             [](auto& p) {
                 return asProperty(p.maximumCapacityPercent());
             }},
            {QStringLiteral("AdapterDetails"),
             [](auto& p) {
                 return asProperty(p.adapterDetails());
             }},
        };
    const auto found = properties.constFind(name);
    // An unlisted name gives the same result as a listed property without a value, so callers
    // cannot tell the two apart.
    if (found == properties.constEnd()) {
        return std::nullopt;
    }
    return (*found)(*this);
}

std::optional<bool> SmartBatteryProperties::externalConnected() const {
    bool adapterReports = false;
    for (const PowerSupplyReading& adapter : snapshot_.adapters) {
        if (adapter.online == 1) {
            return true;
        }
        // Tells adapters that report being offline from those that report nothing. Only the former
        // settle the answer as false; with the latter alone, the batteries decide.
        adapterReports = adapterReports || adapter.online.has_value();
    }
    if (adapterReports) {
        return false;
    }
    // Without an adapter entry the batteries' own status says whether power comes in.
    std::optional<bool> external;
    // A known status other than Discharging settles the answer at once, while Discharging only
    // sets false and lets the search go on. So one battery discharging beside a full one still
    // means external power. Unknown or missing statuses decide nothing.
    for (const PowerSupplyReading& battery : snapshot_.batteries) {
        if (battery.isDischarging()) {
            external = false;
        } else if (battery.statusKnown()) {
            return true;
        }
    }
    return external;
}

std::optional<bool> SmartBatteryProperties::isCharging() const {
    bool reported = false;
    bool allUnknown = true;
    for (const PowerSupplyReading& battery : snapshot_.batteries) {
        if (battery.isCharging()) {
            return true;
        }
        // Tracks whether there is a status to judge by. If not, the answer is absent instead of
        // false, which also covers an empty list, where allUnknown stays true.
        reported = reported || battery.statusReported();
        allUnknown = allUnknown && battery.status == "Unknown";
    }
    if (!reported) {
        return std::nullopt;
    }
    // Like UPower's display device: batteries that all say Unknown on external power and are
    // not yet nearly full are taken to be charging.
    if (allUnknown && externalConnected() == true) {
        const std::optional<double> percent = summedPercentage();
        // At 60 % this says charging, at exactly 90 % it does not; from there on
        // batteryFullyCharged() calls the battery full. Without a percentage the answer is false.
        return percent && *percent < FULLY_CHARGED_PERCENT;
    }
    return false;
}

// Judges one battery. The caller passes in the state of external power, so that it is worked out
// once for all batteries.
std::optional<bool>
SmartBatteryProperties::batteryFullyCharged(const PowerSupplyReading& battery,
                                            std::optional<bool> external) const {
    if (!battery.statusReported()) {
        return std::nullopt;
    }
    if (battery.status == "Full") {
        return true;
    }
    const bool idle = battery.status == "Not charging" || battery.status == "Unknown";
    // Charging and Discharging end here as not full, and so does an idle battery when external
    // power is absent or undetermined.
    if (!idle || external != true) {
        return false;
    }
    // An idle battery on external power: full from UPower's threshold on, or when the charge
    // limit holds it.
    const std::optional<double> percent = battery.percentage();
    // The charge limit matters below the threshold: "Not charging" at 80 % with an end of 80
    // counts as full.
    return (percent && *percent >= FULLY_CHARGED_PERCENT) || battery.heldByChargeLimit();
}

std::optional<bool> SmartBatteryProperties::fullyCharged() const {
    if (snapshot_.batteries.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<bool> external = externalConnected();
    bool all = true;
    for (const PowerSupplyReading& battery : snapshot_.batteries) {
        const std::optional<bool> full = batteryFullyCharged(battery, external);
        if (!full) {
            // One battery without a usable status leaves the whole answer open, even when another
            // is known not to be full.
            return std::nullopt;
        }
        all = all && *full;
    }
    return all;
}

// The current and the full amount as a pair. The unit depends on the branch (percent, mWh or mAh),
// so the two numbers mean something only in relation to each other and must come from the same
// call's snapshot and branch.
std::optional<std::pair<qint64, qint64>> SmartBatteryProperties::capacities() const {
    const QList<PowerSupplyReading>& batteries = snapshot_.batteries;
    if (batteries.size() == 1) {
        const PowerSupplyReading& battery = batteries.first();
        // The driver's own percentage comes first: 57 gives the pair 57 and 100.
        if (battery.capacity) {
            return std::pair{*battery.capacity, DEFAULT_CHARGE_LIMIT};
        }
        if (battery.energyNow && battery.energyFull) {
            return std::pair{*battery.energyNow / 1000, *battery.energyFull / 1000};
        }
        if (battery.chargeNow && battery.chargeFull) {
            return std::pair{*battery.chargeNow / 1000, *battery.chargeFull / 1000};
        }
        return std::nullopt;
    }
    // Summed energy weighs each battery by its size: 20,000 of 40,000 mWh beside 10,000 of 10,000
    // mWh make 30,000 of 50,000, or 60 %, where the mean of the percentages would be 75 %. Energy
    // is used because mAh at different voltages do not add up.
    const auto now = sumOver<double>(batteries, &PowerSupplyReading::energyNowMilliwattHours);
    const auto full = sumOver<double>(batteries, &PowerSupplyReading::energyFullMilliwattHours);
    if (now && full) {
        const auto nowRounded = CheckedNumbers::rounded(*now);
        const auto fullRounded = CheckedNumbers::rounded(*full);
        if (nowRounded && fullRounded) {
            return std::pair{*nowRounded, *fullRounded};
        }
        return std::nullopt;
    }
    // Batteries that give only a percentage: their mean.
    const auto percent = sumOver<qint64>(
        batteries, [](const PowerSupplyReading& battery) { return battery.capacity; });
    if (percent) {
        // The sum is kept over a full amount that grows with the number of batteries, which avoids
        // rounding a mean: 40 % and 80 % give 120 of 200.
        return std::pair{*percent, DEFAULT_CHARGE_LIMIT * batteries.size()};
    }
    return std::nullopt;
}

std::optional<double> SmartBatteryProperties::summedPercentage() const {
    // A single battery skips capacities(), whose whole numbers lose the fraction, and which does
    // not convert between energy and charge for one battery.
    if (snapshot_.batteries.size() == 1) {
        return snapshot_.batteries.first().percentage();
    }
    const auto both = capacities();
    // A full amount of zero or less cannot serve as a divisor.
    if (!both || both->second <= 0) {
        return std::nullopt;
    }
    return double(both->first) * 100.0 / double(both->second);
}

std::optional<qint64> SmartBatteryProperties::currentCapacity() const {
    const auto both = capacities();
    return both ? std::optional(both->first) : std::nullopt;
}

std::optional<qint64> SmartBatteryProperties::maxCapacity() const {
    const auto both = capacities();
    return both ? std::optional(both->second) : std::nullopt;
}

// In mAh whatever the driver reports, unlike currentCapacity(). A battery with neither a charge
// figure nor an energy figure that can be converted makes the total absent; the two methods below
// follow the same rule.
std::optional<qint64> SmartBatteryProperties::rawCurrentCapacity() const {
    return sumOver<qint64>(snapshot_.batteries, &PowerSupplyReading::chargeNowMilliampHours);
}

std::optional<qint64> SmartBatteryProperties::rawMaxCapacity() const {
    return sumOver<qint64>(snapshot_.batteries, &PowerSupplyReading::chargeFullMilliampHours);
}

std::optional<qint64> SmartBatteryProperties::designCapacity() const {
    return sumOver<qint64>(snapshot_.batteries, &PowerSupplyReading::chargeFullDesignMilliampHours);
}

// Only the first battery is asked, so the order of the snapshot's list decides whose count is
// shown.
std::optional<qint64> SmartBatteryProperties::cycleCount() const {
    if (snapshot_.batteries.isEmpty()) {
        return std::nullopt;
    }
    // The kernel's 0 (and a negative value) means the driver does not count.
    const std::optional<qint64> cycles = snapshot_.batteries.first().cycleCount;
    return cycles && *cycles > 0 ? cycles : std::nullopt;
}

std::optional<qint64> SmartBatteryProperties::temperature() const {
    if (snapshot_.batteries.isEmpty() || !snapshot_.batteries.first().temp) {
        return std::nullopt;
    }
    // Tenths of a degree become hundredths: 298, or 29.8 °C, gives 2980. A product that overflows
    // is absent.
    return CheckedNumbers::product(*snapshot_.batteries.first().temp, 10);
}

// Charging is tested first, so a battery that charges beside one that discharges makes the whole
// count as charging. When neither can be established the result is idle.
BatteryDirection SmartBatteryProperties::direction() const {
    if (isCharging() == true) {
        return BatteryDirection::charging;
    }
    const QList<PowerSupplyReading>& batteries = snapshot_.batteries;
    // An Unknown battery on battery power is discharging, as UPower has it.
    const bool discharging =
        std::any_of(batteries.begin(), batteries.end(),
                    [](const PowerSupplyReading& b) { return b.isDischarging(); }) ||
        (externalConnected() == false &&
         std::any_of(batteries.begin(), batteries.end(),
                     [](const PowerSupplyReading& b) { return b.status == "Unknown"; }));
    return discharging ? BatteryDirection::discharging : BatteryDirection::idle;
}

// The batteries' combined power in mW, positive while charging and negative while discharging.
std::optional<qint64> SmartBatteryProperties::batteryPower() const {
    std::optional<double> milliwatts;
    // The rates carry no sign here, as powerMilliwatts() removes it. Batteries without a rate are
    // passed over, unlike in sumOver(), and the result is absent only when no battery reports one.
    for (const PowerSupplyReading& battery : snapshot_.batteries) {
        if (const auto rate = battery.powerMilliwatts()) {
            milliwatts = milliwatts.value_or(0.0) + *rate;
        }
    }
    if (!milliwatts) {
        return std::nullopt;
    }
    // A total of 15,000 mW while discharging gives -15,000. When idle the result is 0, even if a
    // driver still reports a rate.
    switch (direction()) {
    case BatteryDirection::charging:
        return CheckedNumbers::rounded(*milliwatts);
    case BatteryDirection::discharging:
        return CheckedNumbers::rounded(-*milliwatts);
    case BatteryDirection::idle:
        break;
    }
    return 0;
}

// The amounts and the rate that timeRemaining() divides. One battery keeps its driver's units
// where it can; several are brought to mWh and mW, the units they can be added in.
std::optional<BatteryFlow> SmartBatteryProperties::flow() const {
    const QList<PowerSupplyReading>& batteries = snapshot_.batteries;
    if (batteries.isEmpty()) {
        return std::nullopt;
    }
    if (batteries.size() == 1) {
        return nativeFlow(batteries.first());
    }
    const auto now = sumOver<double>(batteries, &PowerSupplyReading::energyNowMilliwattHours);
    const auto full = sumOver<double>(batteries, &PowerSupplyReading::energyFullMilliwattHours);
    // The amounts must be complete, since leaving out one battery's energy would falsify the time.
    // Only the rate may have gaps.
    if (!now || !full) {
        return std::nullopt;
    }
    // An idle battery beside a working one reports no rate: it adds nothing to the flow.
    double rate = 0;
    for (const PowerSupplyReading& battery : batteries) {
        rate += battery.powerMilliwatts().value_or(0.0);
    }
    return BatteryFlow{*now, *full, rate, BatteryFlow::Unit::milliwattHours};
}

std::optional<qint64> SmartBatteryProperties::timeRemaining() const {
    const BatteryDirection way = direction();
    if (way == BatteryDirection::idle) {
        return std::nullopt;
    }
    const bool charging = way == BatteryDirection::charging;
    // The driver's own estimate is used for a single battery only; the times of several cannot
    // simply be combined.
    if (snapshot_.batteries.size() == 1) {
        const PowerSupplyReading& battery = snapshot_.batteries.first();
        if (const auto driverTime = charging ? battery.timeToFullNow : battery.timeToEmptyNow) {
            return *driverTime / 60;
        }
    }
    const std::optional<BatteryFlow> current = flow();
    if (!current) {
        return std::nullopt;
    }
    // The average, when there is one, replaces the rate of this moment, which moves with the load.
    const double rate = averageRate_.value_or(current->rate);
    // Charging counts what is missing up to full, discharging what is left. With 35,000 of 50,000
    // mWh and a rate of 10,000 mW that is 90 minutes to full or 210 to empty. The lower bound of 0
    // covers drivers whose present amount exceeds the full one: the time is then 0 instead of
    // absent.
    return minutesFrom(charging ? std::max(0.0, current->full - current->now) : current->now, rate);
}

std::optional<qint64> SmartBatteryProperties::averageTimeToEmpty() const {
    if (snapshot_.batteries.isEmpty()) {
        return std::nullopt;
    }
    return secondsToMinutes(snapshot_.batteries.first().timeToEmptyAvg);
}

std::optional<qint64> SmartBatteryProperties::averageTimeToFull() const {
    if (snapshot_.batteries.isEmpty()) {
        return std::nullopt;
    }
    return secondsToMinutes(snapshot_.batteries.first().timeToFullAvg);
}

std::optional<QString> SmartBatteryProperties::serial() const {
    if (snapshot_.batteries.isEmpty()) {
        return std::nullopt;
    }
    return snapshot_.batteries.first().serialNumber;
}

// Describes the online adapter with the most details. Absent when no adapter is online; an online
// one that reports nothing still gives an empty dictionary.
std::optional<RegistryDictionary> SmartBatteryProperties::adapterDetails() const {
    std::optional<RegistryDictionary> best;
    for (const PowerSupplyReading& adapter : snapshot_.adapters) {
        if (adapter.online != 1) {
            continue;
        }
        // Each detail is added only when its source is present, so the size of the dictionary
        // tells how much an adapter reports.
        RegistryDictionary details;
        // µV and µA to mV and mA.
        const std::optional<qint64> millivolts =
            adapter.voltageNow ? std::optional(*adapter.voltageNow / 1000) : std::nullopt;
        const std::optional<qint64> milliamps =
            adapter.currentMax ? std::optional(*adapter.currentMax / 1000) : std::nullopt;
        if (millivolts) {
            details.insert(QStringLiteral("AdapterVoltage"), *millivolts);
        }
        if (milliamps) {
            details.insert(QStringLiteral("Current"), *milliamps);
        }
        if (adapter.voltageNow && adapter.currentMax) {
            // Computed from the micro units, before the division to mV and mA drops anything:
            // 20,000,000 µV and 3,250,000 µA give 65 W.
            const double watts = double(*adapter.voltageNow) * double(*adapter.currentMax) / 1e12;
            if (const auto rounded = CheckedNumbers::rounded(watts)) {
                details.insert(QStringLiteral("Watts"), *rounded);
            }
        }
        std::optional<QString> manufacturer = adapter.manufacturer;
        // The adapter's own manufacturer wins; the vendor id is looked up only without one.
        if (!manufacturer && adapter.partnerVendorId) {
            manufacturer = vendors_.name(*adapter.partnerVendorId);
        }
        if (manufacturer) {
            details.insert(QStringLiteral("Manufacturer"), *manufacturer);
        }
        if (adapter.modelName) {
            details.insert(QStringLiteral("Name"), *adapter.modelName);
        }
        // With a mains entry and a USB-C source both online, the one that says more is the one
        // the power comes through.
        if (!best || details.size() > best->size()) {
            best = details;
        }
    }
    return best;
}

// Shares the power report's calculation, so that both show the same figure for the same snapshot.
std::optional<qint64> SmartBatteryProperties::maximumCapacityPercent() const {
    return PowerReport::maximumCapacity(snapshot_);
}
