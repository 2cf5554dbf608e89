#include "HistoryReader.h"

#include "BatteryDataProvider.h"

namespace {

template <typename Kind>
std::optional<Kind> read(const BatteryDataFromIOService& reader, SmartBatteryKey key) {
    if (const std::optional<BatteryReading> reading = reader.readValue(key)) {
        if (const auto* value = std::get_if<Kind>(&*reading)) {
            return *value;
        }
    }
    return std::nullopt;
}

} // namespace

BatteryHistory::Reader historyReader(BatteryDataProvider& provider) {
    return [&provider]() -> std::optional<HistoryReading> {
        const BatteryData& data = provider.data();
        const BatteryDataFromIOService& reader = provider.batteryIOService();
        if (!reader.connected() ||
            (!data.charge() && data.chargingStatus() == BatteryChargingStatus::unknown)) {
            return std::nullopt;
        }
        HistoryReading reading;
        HistorySample& sample = reading.sample;
        sample.charge = data.charge();
        sample.powerMilliwatts = read<qint64>(reader, SmartBatteryKey::batteryPower);
        sample.status = data.chargingStatus();
        if (data.powerSource() != PowerSource::unknown) {
            sample.externalPower = data.powerSource() == PowerSource::external;
        }
        if (sample.externalPower == true) {
            sample.adapterWatts = data.adapterWatts();
        }
        HealthSample& health = reading.health;
        health.fullCapacity = data.rawMaxCapacity();
        health.designCapacity = read<qint64>(reader, SmartBatteryKey::designCapacity);
        health.cycleCount = read<qint64>(reader, SmartBatteryKey::cycleCount);
        // The maximum capacity card's figure: from the driver's own units, as the power report
        // has it. Full over design mAh, each rounded to a whole mAh, can fall a percent short
        // of it (45 of 50 Wh at 11.1 V: 4054 of 4505 mAh, 89 % beside the card's 90 %).
        health.maxCapacity = read<qint64>(reader, SmartBatteryKey::maximumCapacityPercent);
        if (!health.maxCapacity && health.fullCapacity && health.designCapacity &&
            *health.designCapacity > 0 && *health.fullCapacity >= 0) {
            health.maxCapacity = *health.fullCapacity * 100 / *health.designCapacity;
        }
        reading.serial = read<QString>(reader, SmartBatteryKey::serial);
        return reading;
    };
}
