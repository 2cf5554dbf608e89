#pragma once

#include "PowerSourceSnapshot.h"

#include <QList>
#include <QVariantMap>
#include <optional>

// One reading of UPower's devices: every device that EnumerateDevices listed, then the display
// device, each with its description (absent where its properties could not be read).
class UPowerSnapshot final : public PowerSourceSnapshot {
public:
    // The listing failed: the snapshot has no list.
    UPowerSnapshot() = default;
    explicit UPowerSnapshot(QList<std::optional<QVariantMap>> descriptions)
        : descriptions_(std::move(descriptions)) {}

    std::optional<QList<int>> sources() override;
    std::optional<QVariantMap> description(int source) override;

private:
    std::optional<QList<std::optional<QVariantMap>>> descriptions_;
};
