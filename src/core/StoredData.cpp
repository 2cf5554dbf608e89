/*
 * Keeps the last adapter's details in the preference suite and holds no copy of them, so each
 * getter reads the suite anew. Setters go through storeChanged, which decides whether a write is
 * needed, and they signal only after it returns, so a slot that calls the getter comes after the
 * write.
 */
#include "StoredData.h"

#include "Logger.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

namespace {
// Stores a present value that differs from the stored one; true when it wrote.
template <typename Value>
bool storeChanged(PreferenceSuite& defaults, const PreferenceKey<Value>& key,
                  const std::optional<Value>& value) {
    // The absent check comes first, so the dereference below has a value. When the read gives
    // nullopt, even a present 0 or empty text differs from it and is written.
    if (!value || defaults.read(key) == value) {
        return false;
    }
    defaults.write(key, *value);
    return true;
}
} // namespace

StoredData::StoredData(PreferenceSuite& defaults, Logger& logger, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , logger_(logger) {}

StoredData& StoredData::shared() {
    // Created on the first call and kept until the program exits; it has no parent, so no other
    // QObject deletes it.
    static StoredData store(PreferenceSuite::shared(), Logger::shared(LogCategory::battery));
    return store;
}

std::optional<QString> StoredData::adapterNameStored() const {
    return defaults_.read(PreferenceKeys::adapterNameStored);
}

std::optional<QString> StoredData::adapterManufacturerStored() const {
    return defaults_.read(PreferenceKeys::adapterManufacturerStored);
}

std::optional<qint64> StoredData::adapterWattsStored() const {
    return defaults_.read(PreferenceKeys::adapterWattsStored);
}

std::optional<float> StoredData::adapterVoltageStored() const {
    return defaults_.read(PreferenceKeys::adapterVoltageStored);
}

std::optional<float> StoredData::adapterCurrentStored() const {
    return defaults_.read(PreferenceKeys::adapterCurrentStored);
}

void StoredData::setAdapterNameStored(const std::optional<QString>& value) {
    if (storeChanged(defaults_, PreferenceKeys::adapterNameStored, value)) {
        Q_EMIT adapterNameStoredChanged();
    }
}

void StoredData::setAdapterManufacturerStored(const std::optional<QString>& value) {
    if (storeChanged(defaults_, PreferenceKeys::adapterManufacturerStored, value)) {
        Q_EMIT adapterManufacturerStoredChanged();
    }
}

void StoredData::setAdapterWattsStored(std::optional<qint64> value) {
    if (storeChanged(defaults_, PreferenceKeys::adapterWattsStored, value)) {
        Q_EMIT adapterWattsStoredChanged();
    }
}

void StoredData::setAdapterVoltageStored(std::optional<float> value) {
    if (storeChanged(defaults_, PreferenceKeys::adapterVoltageStored, value)) {
        Q_EMIT adapterVoltageStoredChanged();
    }
}

void StoredData::setAdapterCurrentStored(std::optional<float> value) {
    // The result is ignored, unlike in the other setters: assigning 3.0 over a stored 3.0, or
    // assigning nullopt, writes nothing and still signals. A listener cannot take this signal as
    // proof of a new value.
    storeChanged(defaults_, PreferenceKeys::adapterCurrentStored, value);
    Q_EMIT adapterCurrentStoredChanged();
}

void StoredData::deleteAll() {
    logger_.info("Deleting all stored power adaper info");
    // Removal goes straight to the suite because the setters ignore nullopt and could not clear a
    // key. No signal follows, so whoever shows these details has to read them again.
    defaults_.remove(PreferenceKeys::adapterNameStored);
    defaults_.remove(PreferenceKeys::adapterManufacturerStored);
    defaults_.remove(PreferenceKeys::adapterWattsStored);
    defaults_.remove(PreferenceKeys::adapterVoltageStored);
    defaults_.remove(PreferenceKeys::adapterCurrentStored);
}
