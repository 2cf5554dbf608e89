/*
 * Hands out snapshots that read one shared state, so a test can change the sources or make a step
 * fail while a snapshot is in use, and can count the snapshots still alive.
 */
#include "FakePowerSourceListing.h"

namespace {
class FakeSnapshot final : public PowerSourceSnapshot {
public:
    explicit FakeSnapshot(std::shared_ptr<FakePowerSourceListing::State> state)
        : state_(std::move(state)) {
        ++state_->snapshotsAlive;
    }
    ~FakeSnapshot() override { --state_->snapshotsAlive; }

    std::optional<QList<int>> sources() override {
        if (!state_->listAvailable) {
            return std::nullopt;
        }
        QList<int> handles;
        // A handle is the source's index; an absent source gets one too and fails only in
        // description().
        for (int index = 0; index < state_->sources.size(); ++index) {
            handles.append(index);
        }
        return handles;
    }

    std::optional<QVariantMap> description(int source) override {
        state_->described.append(source);
        // value() gives an empty optional for an index out of range, the same answer as for an
        // absent source.
        return state_->sources.value(source);
    }

private:
    std::shared_ptr<FakePowerSourceListing::State> state_;
};
} // namespace

std::unique_ptr<PowerSourceSnapshot> FakePowerSourceListing::snapshot() {
    // Counted before the check, so failed attempts count too.
    ++state_->snapshotsTaken;
    if (!state_->snapshotAvailable) {
        return nullptr;
    }
    return std::make_unique<FakeSnapshot>(state_);
}

QVariantMap FakePowerSourceListing::internalBattery(qint64 timeToEmpty, qint64 timeToFull) {
    return {{QStringLiteral("Type"), QStringLiteral("InternalBattery")},
            {QStringLiteral("Time to Empty"), timeToEmpty},
            {QStringLiteral("Time to Full Charge"), timeToFull}};
}
