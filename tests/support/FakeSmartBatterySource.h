#pragma once

#include "SmartBatteryPropertySource.h"

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <memory>

// An in-memory smart-battery service. The test keeps a handle to the shared state and changes
// properties while the reader owns the source.
class FakeSmartBatterySource final : public SmartBatteryPropertySource {
public:
    struct State {
        mutable QMutex mutex;
        bool present = true;
        int releaseResult = 0;
        QMap<QString, RegistryProperty> properties;
        QStringList requestedNames;

        void set(const QString& name, const RegistryProperty& value);
        void remove(const QString& name);
    };

    FakeSmartBatterySource() : state_(std::make_shared<State>()) {}
    explicit FakeSmartBatterySource(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state() const { return state_; }

    quint32 matchingService(const QString& serviceName) override;
    std::optional<RegistryProperty> property(quint32 service, const QString& name) override;
    int release(quint32 service) override;

private:
    std::shared_ptr<State> state_;
};
