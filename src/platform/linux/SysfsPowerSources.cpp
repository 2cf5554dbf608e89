/*
 * Presents all batteries of one shared reading as a single device in UPower's terms, so that the
 * code describing UPower's devices can describe this one too. The charge direction gives the
 * state, the state decides which time estimate is filled in, and the finished property map becomes
 * a snapshot with one entry.
 */
#include "SysfsPowerSources.h"

#include "SmartBatteryProperties.h"
#include "UPowerPowerSources.h"
#include "UPowerSnapshot.h"

namespace {
// UPower's device kind and states (org.freedesktop.UPower.Device).
constexpr uint KIND_BATTERY = 2;
constexpr uint STATE_UNKNOWN = 0;
constexpr uint STATE_CHARGING = 1;
constexpr uint STATE_DISCHARGING = 2;
constexpr uint STATE_FULLY_CHARGED = 4;
} // namespace

SysfsPowerSources::SysfsPowerSources(std::shared_ptr<SysfsBatteryReadings> readings)
    : readings_(std::move(readings)) {}

PowerSourceLogLines SysfsPowerSources::logLines() const {
    // Its snapshot always lists the one battery it describes, when there is one.
    return {{LogLevel::debug, "No battery in the power_supply class to estimate times for"},
            {LogLevel::error, "Unable to list the power_supply class"},
            {LogLevel::debug, "No battery in the power_supply class to estimate times for"},
            {LogLevel::error, "Unable to describe a battery of the power_supply class"},
            {LogLevel::info, "Reading the time estimates from the power_supply class"}};
}

std::unique_ptr<PowerSourceSnapshot> SysfsPowerSources::snapshot() {
    // Batteries and average rate come from the same reading, so the figures below agree.
    const SysfsBatteryReadings::Reading reading = readings_->current();
    if (reading.snapshot.batteries.isEmpty()) {
        return nullptr;
    }
    const SmartBatteryProperties properties(reading.snapshot, readings_->vendors(),
                                            reading.averageRate);
    const BatteryDirection way = properties.direction();
    // Stays unknown for batteries that are idle but not full, such as ones held at a charge limit.
    uint state = STATE_UNKNOWN;
    if (way == BatteryDirection::charging) {
        state = STATE_CHARGING;
    } else if (way == BatteryDirection::discharging) {
        // Full is asked only when no charge flows: a battery still charging is reported as
        // charging.
        state = STATE_DISCHARGING;
    } else if (properties.fullyCharged() == true) {
        state = STATE_FULLY_CHARGED;
    }
    // UPower's seconds, 0 where it has no estimate.
    const qint64 seconds = properties.timeRemaining().value_or(0) * 60;
    // The model is the first battery's, while the percentage covers them together, 0 when unknown.
    // At most one time is set: 90 minutes left while discharging give a TimeToEmpty of 5400 and a
    // TimeToFull of 0; when idle both are 0.
    const QVariantMap device{
        {QStringLiteral("Type"), KIND_BATTERY},
        {QStringLiteral("PowerSupply"), true},
        {QStringLiteral("IsPresent"), true},
        {QStringLiteral("Model"), reading.snapshot.batteries.first().modelName.value_or(QString())},
        {QStringLiteral("State"), state},
        {QStringLiteral("Percentage"), properties.summedPercentage().value_or(0.0)},
        {QStringLiteral("TimeToEmpty"), state == STATE_DISCHARGING ? seconds : qint64(0)},
        {QStringLiteral("TimeToFull"), state == STATE_CHARGING ? seconds : qint64(0)},
    };
    return std::make_unique<UPowerSnapshot>(
        QList<std::optional<QVariantMap>>{UPowerPowerSources::describe(device, true)});
}
