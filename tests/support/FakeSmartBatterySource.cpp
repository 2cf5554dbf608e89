/*
 * Answers registry lookups from a state shared with the test, each under the state's mutex, so a
 * reader on another thread sees no half-made change to the properties. matchingService() gives the
 * handle that property() and release() then expect.
 */
#include "FakeSmartBatterySource.h"

#include <QMutexLocker>

namespace {
// Must not be 0, which matchingService() returns for no service.
constexpr quint32 FAKE_SERVICE = 42;
}

void FakeSmartBatterySource::State::set(const QString& name, const RegistryProperty& value) {
    const QMutexLocker lock(&mutex);
    properties.insert(name, value);
}

void FakeSmartBatterySource::State::remove(const QString& name) {
    const QMutexLocker lock(&mutex);
    properties.remove(name);
}

quint32 FakeSmartBatterySource::matchingService(const QString& serviceName) {
    const QMutexLocker lock(&state_->mutex);
    return state_->present && serviceName == QLatin1String("AppleSmartBattery") ? FAKE_SERVICE : 0;
}

std::optional<RegistryProperty> FakeSmartBatterySource::property(quint32 service,
                                                                 const QString& name) {
    const QMutexLocker lock(&state_->mutex);
    // Recorded before the checks, so lookups that fail are listed too.
    state_->requestedNames.append(name);
    if (service != FAKE_SERVICE) {
        return std::nullopt;
    }
    const auto found = state_->properties.constFind(name);
    if (found == state_->properties.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

int FakeSmartBatterySource::release(quint32 service) {
    const QMutexLocker lock(&state_->mutex);
    return service == FAKE_SERVICE ? state_->releaseResult : -1;
}
