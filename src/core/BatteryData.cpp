/*
 * Stores battery and adapter readings and derives a lifespan verdict, display texts and time
 * estimates from them. Apart from setTimeRemaining, the setters go through assign, which compares,
 * stores and then signals. The derived values are computed afresh at each call and cached nowhere,
 * so they match whatever the setters last stored.
 */
#include "BatteryData.h"

namespace {
// The field is written before the signal goes out, so a directly connected slot that calls the
// getter reads the new value. For optional fields, empty equals empty and stays silent, while
// going from empty to 0 counts as a change.
template <typename Value, typename Notify>
void assign(Value& field, const Value& value, BatteryData* model, Notify notify) {
    if (field == value) {
        return;
    }
    field = value;
    Q_EMIT(model->*notify)();
}

// An exclusive bound: 79 counts as reduced, 80 does not.
constexpr qint64 REDUCED_MAX_CAPACITY_BELOW = 80;
// A fixed draw assumed by estimatedTimeToEmpty; no measured current enters that estimate.
constexpr float DISCHARGE_CURRENT_MA = 300.0f;
} // namespace

void BatteryData::setChargingStatus(BatteryChargingStatus value) {
    assign(chargingStatus_, value, this, &BatteryData::chargingStatusChanged);
}

void BatteryData::setPowerSource(PowerSource value) {
    assign(powerSource_, value, this, &BatteryData::powerSourceChanged);
}

void BatteryData::setHealth(BatteryHealth value) {
    assign(health_, value, this, &BatteryData::healthChanged);
}

// Bypasses assign, so a slot that should react only to a different time has to compare for itself.
void BatteryData::setTimeRemaining(const BatteryTime& value) {
    timeRemaining_ = value;
    Q_EMIT timeRemainingChanged();
}

void BatteryData::setTimeRemainingQuality(TimeQuality value) {
    assign(timeRemainingQuality_, value, this, &BatteryData::timeRemainingQualityChanged);
}

void BatteryData::setCharge(std::optional<qint64> value) {
    assign(charge_, value, this, &BatteryData::chargeChanged);
}

void BatteryData::setChargeCycles(std::optional<qint64> value) {
    assign(chargeCycles_, value, this, &BatteryData::chargeCyclesChanged);
}

void BatteryData::setDesignCycles(std::optional<qint64> value) {
    assign(designCycles_, value, this, &BatteryData::designCyclesChanged);
}

void BatteryData::setRawMaxCapacity(std::optional<qint64> value) {
    assign(rawMaxCapacity_, value, this, &BatteryData::rawMaxCapacityChanged);
}

void BatteryData::setMaxCapacity(std::optional<qint64> value) {
    assign(maxCapacity_, value, this, &BatteryData::maxCapacityChanged);
}

void BatteryData::setAdapterName(const std::optional<QString>& value) {
    assign(adapterName_, value, this, &BatteryData::adapterNameChanged);
}

void BatteryData::setAdapterManufacturer(const std::optional<QString>& value) {
    assign(adapterManufacturer_, value, this, &BatteryData::adapterManufacturerChanged);
}

void BatteryData::setAdapterWatts(std::optional<qint64> value) {
    assign(adapterWatts_, value, this, &BatteryData::adapterWattsChanged);
}

void BatteryData::setAdapterVoltage(std::optional<float> value) {
    assign(adapterVoltage_, value, this, &BatteryData::adapterVoltageChanged);
}

void BatteryData::setAdapterCurrent(std::optional<float> value) {
    assign(adapterCurrent_, value, this, &BatteryData::adapterCurrentChanged);
}

// Needs all three readings, else the answer is unknown. Reaching the design cycles exactly is
// still within them: with 1000 design cycles, 1000 cycles at capacity 85 is good, 1001 at 85 is
// reducedCycles, and 1001 at 79 is reducedMaxCapAndCycles.
BatteryLifespan BatteryData::lifespan() const {
    if (!designCycles_ || !maxCapacity_ || !chargeCycles_) {
        return BatteryLifespan::unknown;
    }
    const bool reducedCapacity = *maxCapacity_ < REDUCED_MAX_CAPACITY_BELOW;
    if (*chargeCycles_ <= *designCycles_) {
        return reducedCapacity ? BatteryLifespan::reducedMaxCap : BatteryLifespan::good;
    }
    return reducedCapacity ? BatteryLifespan::reducedMaxCapAndCycles
                           : BatteryLifespan::reducedCycles;
}

QString BatteryData::hoursText() const {
    if (!timeRemaining_.hours) {
        return QStringLiteral("?");
    }
    return QString::number(*timeRemaining_.hours);
}

QString BatteryData::minutesText() const {
    if (hoursText().contains(QLatin1Char('?')) || !timeRemaining_.minutes) {
        return QStringLiteral("??");
    }
    // At least two digits: "05".
    return QString::number(*timeRemaining_.minutes).rightJustified(2, QLatin1Char('0'));
}

// Falls back to the stored timeRemaining_ when the capacity or the charge is unknown, but gives a
// default BatteryTime when the arithmetic overflows.
BatteryTime BatteryData::estimatedTimeToFull() const {
    if (!rawMaxCapacity_ || !charge_) {
        return timeRemaining_;
    }
    // Checked: the inputs come from the driver and a wrapped product would be a bogus time.
    qint64 missingPercent = 0;
    qint64 missing = 0;
    if (__builtin_sub_overflow(qint64(100), *charge_, &missingPercent) ||
        __builtin_mul_overflow(missingPercent, *rawMaxCapacity_, &missing)) {
        return {};
    }
    // Percent times mAh, so 100 brings it to mAh and 1000 to Ah. At 40% of 5000 mAh, 60 * 5000 =
    // 300000 becomes 3 Ah; without an adapter current that is 3 / 1.5 = 2 hours, with 3.5 A it is
    // 3 / 3 = 1 hour.
    const float ampereHours = float(missing) / 100.0f / 1000.0f;
    const float divisor = adapterCurrent_ ? *adapterCurrent_ - 0.5f : 1.5f;
    return timeFromHours(ampereHours / divisor);
}

BatteryTime BatteryData::estimatedTimeToEmpty() const {
    if (!rawMaxCapacity_ || !charge_) {
        return timeRemaining_;
    }
    // Both factors become float before they are multiplied, so no integer product can overflow
    // here. For 4500 mAh at 50%: 2250 mAh / 300 mA = 7.5 hours.
    return timeFromHours(float(*rawMaxCapacity_) * float(*charge_) / 100.0f / DISCHARGE_CURRENT_MA);
}
