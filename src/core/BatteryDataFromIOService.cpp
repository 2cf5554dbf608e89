/*
 * Turns the raw properties of the battery service into typed readings. A key is either read
 * directly, looked up inside the adapter's dictionary, or computed from other properties, and a
 * property of the wrong type gives an absent reading instead of a converted one. The service
 * handle and the connected flag are shared by all of this: lookup sets them, reading depends on
 * them, and closing clears them for good.
 */
#include "BatteryDataFromIOService.h"

#include "Logger.h"

#include <cmath>

namespace {

// Only a stored qint64 counts; a double or a bool is not converted.
std::optional<qint64> asInteger(const std::optional<RegistryProperty>& value) {
    if (value) {
        if (const auto* number = std::get_if<qint64>(&*value)) {
            return *number;
        }
    }
    return std::nullopt;
}

// A template because it serves two variants: the whole property and the scalar inside the adapter
// dictionary. Integers are accepted too, so a value may arrive in either form.
template <typename Variant> std::optional<float> asFloat(const Variant& value) {
    if (const auto* number = std::get_if<qint64>(&value)) {
        return float(*number);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return float(*number);
    }
    return std::nullopt;
}

// Narrows a double to float, the form readings use for fractions; every other scalar passes
// through with its type unchanged.
BatteryReading asReading(const RegistryScalar& value) {
    return std::visit(
        [](const auto& scalar) -> BatteryReading {
            if constexpr (std::is_same_v<std::decay_t<decltype(scalar)>, double>) {
                return float(scalar);
            } else {
                return scalar;
            }
        },
        value);
}

// 2^63 as a float: the first value past the signed 64-bit range.
constexpr float INTEGER_RANGE_LIMIT = 9223372036854775808.0f;

} // namespace

BatteryDataFromIOService::BatteryDataFromIOService(
    std::unique_ptr<SmartBatteryPropertySource> source, Logger& logger)
    : source_(std::move(source))
    , logger_(logger) {
    // A handle of 0 means that no such service was found.
    service_ = source_->matchingService(QString::fromLatin1(IOSERVICE_BATTERY));
    connected_ = service_ != 0;
    write(connected_ ? source_->logLines().found : source_->logLines().notFound);
}

void BatteryDataFromIOService::refreshService() {
    if (connected_ || closed_) {
        return;
    }
    const quint32 found = source_->matchingService(QString::fromLatin1(IOSERVICE_BATTERY));
    if (found != 0) {
        write(source_->logLines().found);
        // The handle is stored before the flag, so that a worker that sees connected_ as true also
        // sees the new handle. The other way round it could read with handle 0.
        service_ = found;
        connected_ = true;
    }
}

void BatteryDataFromIOService::write(const SourceLogLine& line) const {
    logger_.log(line.level, "%s", line.text);
}

std::optional<RegistryProperty> BatteryDataFromIOService::readProperty(SmartBatteryKey key) const {
    return readProperty(keyName(key));
}

// Does not look at connected_: without a service the source is asked with handle 0. readValue
// makes that check first.
std::optional<RegistryProperty> BatteryDataFromIOService::readProperty(const QString& name) const {
    return source_->property(service_, name);
}

// Reads the whole dictionary again for each entry, so two entries fetched one after the other may
// come from different states of the adapter.
std::optional<RegistryScalar> BatteryDataFromIOService::adapterDetail(const QString& entry) const {
    const auto details = readProperty(QStringLiteral("AdapterDetails"));
    if (!details) {
        return std::nullopt;
    }
    const auto* dictionary = std::get_if<RegistryDictionary>(&*details);
    if (!dictionary) {
        return std::nullopt;
    }
    const auto found = dictionary->constFind(entry);
    if (found == dictionary->constEnd()) {
        return std::nullopt;
    }
    return *found;
}

// Each group of keys gives one fixed type, and the computed keys rely on it: they take the float
// of `temperature` or the qint64 of `timeRemaining` out of the reading and give absent on another
// type. Changing the type of a group therefore silently empties the keys computed from it.
std::optional<BatteryReading> BatteryDataFromIOService::readValue(SmartBatteryKey key) const {
    if (!connected_) {
        return std::nullopt;
    }
    switch (key) {
    case SmartBatteryKey::externalConnected:
    case SmartBatteryKey::isCharging:
    case SmartBatteryKey::fullyCharged: {
        const auto value = readProperty(key);
        if (value) {
            if (const auto* flag = std::get_if<bool>(&*value)) {
                return *flag;
            }
        }
        return std::nullopt;
    }
    case SmartBatteryKey::appleRawCurrentCapacity:
    case SmartBatteryKey::appleRawMaxCapacity:
    case SmartBatteryKey::currentCapacity:
    case SmartBatteryKey::cycleCount:
    case SmartBatteryKey::designCapacity:
    case SmartBatteryKey::designCycleCount9C:
    case SmartBatteryKey::maxCapacity:
    case SmartBatteryKey::timeRemaining:
    case SmartBatteryKey::avgTimeToEmpty:
    case SmartBatteryKey::avgTimeToFull:
    case SmartBatteryKey::batteryPower:
    case SmartBatteryKey::maximumCapacityPercent:
        if (const auto number = asInteger(readProperty(key))) {
            return *number;
        }
        return std::nullopt;
    case SmartBatteryKey::temperature: {
        const auto value = readProperty(key);
        if (value) {
            if (const auto number = asFloat(*value)) {
                return *number;
            }
        }
        return std::nullopt;
    }
    case SmartBatteryKey::temperatureInC:
    case SmartBatteryKey::temperatureInF: {
        const auto reading = readValue(SmartBatteryKey::temperature);
        const float* hundredths = reading ? std::get_if<float>(&*reading) : nullptr;
        if (!hundredths) {
            return std::nullopt;
        }
        // The raw value is in hundredths of a degree Celsius: 3050 gives 30.5 °C, and 30.5 * 1.8 +
        // 32 gives 86.9 °F.
        const float celsius = *hundredths / 100.0f;
        if (key == SmartBatteryKey::temperatureInC) {
            return celsius;
        }
        return celsius * 1.8f + 32.0f;
    }
    case SmartBatteryKey::timeRemainingInHs:
    case SmartBatteryKey::timeRemainingInM: {
        const auto reading = readValue(SmartBatteryKey::timeRemaining);
        const qint64* minutes = reading ? std::get_if<qint64>(&*reading) : nullptr;
        if (!minutes) {
            return std::nullopt;
        }
        // 135 minutes give 2 hours and 15 minutes. Division truncates toward zero, so -1 gives 0
        // hours and -1 minutes.
        return key == SmartBatteryKey::timeRemainingInHs ? *minutes / 60 : *minutes % 60;
    }
    case SmartBatteryKey::charge: {
        const auto current = asInteger(readProperty(SmartBatteryKey::currentCapacity));
        const auto maximum = asInteger(readProperty(SmartBatteryKey::maxCapacity));
        if (!current || !maximum) {
            return std::nullopt;
        }
        // Rounds down: 2999 of 3000 gives 99, not 100. The result is not clamped, so 5100 of 5000
        // gives 102. The range is checked before the cast because converting a float outside the
        // qint64 range is undefined behaviour.
        const float percent = std::floor(float(*current) * 100.0f / float(*maximum));
        // A zero maximum gives no charge rather than an infinite or undefined one.
        if (!std::isfinite(percent) || percent >= INTEGER_RANGE_LIMIT ||
            percent < -INTEGER_RANGE_LIMIT) {
            return std::nullopt;
        }
        return qint64(percent);
    }
    case SmartBatteryKey::serial: {
        const auto value = readProperty(key);
        if (value) {
            if (const auto* text = std::get_if<QString>(&*value)) {
                return *text;
            }
        }
        return std::nullopt;
    }
    case SmartBatteryKey::watts:
    case SmartBatteryKey::name:
    case SmartBatteryKey::manufacturer:
        // The entry keeps the type the dictionary holds, so a caller has to check which
        // alternative it got.
        if (const auto entry = adapterDetail(keyName(key))) {
            return asReading(*entry);
        }
        return std::nullopt;
    // Both entries are scaled down by a thousand: 20000 becomes 20.0.
    case SmartBatteryKey::current:
    case SmartBatteryKey::adapterVoltage:
        if (const auto entry = adapterDetail(keyName(key))) {
            if (const auto number = asFloat(*entry)) {
                return *number / 1000.0f;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Clearing the handle makes a second call release nothing and return 0. The reader counts as
// closed even when the release reports an error, and closed_ then keeps refreshService from
// connecting again.
int BatteryDataFromIOService::closeService() {
    int result = 0;
    if (service_ != 0) {
        result = source_->release(service_);
        write(result != 0 ? source_->logLines().closeFailed : source_->logLines().closed);
        service_ = 0;
    }
    connected_ = false;
    closed_ = true;
    return result;
}
