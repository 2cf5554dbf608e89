#pragma once

#include "PowerSourceListing.h"

#include <QList>
#include <QVariantMap>
#include <memory>
#include <optional>

// An in-memory power-source service. Each source is a description or absent (one that cannot be
// described); the whole list or the snapshot itself can be made to fail.
class FakePowerSourceListing final : public PowerSourceListing {
public:
    struct State {
        bool snapshotAvailable = true;
        bool listAvailable = true;
        QList<std::optional<QVariantMap>> sources;
        int snapshotsTaken = 0;
        int snapshotsAlive = 0;
        QList<int> described;
    };

    FakePowerSourceListing() : state_(std::make_shared<State>()) {}
    explicit FakePowerSourceListing(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state() const { return state_; }

    std::unique_ptr<PowerSourceSnapshot> snapshot() override;

    static QVariantMap internalBattery(qint64 timeToEmpty, qint64 timeToFull);

private:
    std::shared_ptr<State> state_;
};
