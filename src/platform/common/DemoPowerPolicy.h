#pragma once

#include "PellumExport.h"
#include "SystemPowerPolicy.h"

// The power service of `pellum --demo`: none. The simulated battery is not the one the system's
// service watches, so Pellum's own levels hold.
class PELLUM_EXPORT DemoPowerPolicy final : public SystemPowerPolicy {
    Q_OBJECT

public:
    using SystemPowerPolicy::SystemPowerPolicy;

    std::optional<BatteryWarningLevel> warningLevel() const override { return std::nullopt; }
    std::optional<CriticalAction> criticalAction() const override { return std::nullopt; }
};
