#pragma once

#include "SystemPowerPolicy.h"

// A system power service whose level and action the test sets; none runs at first.
class FakeSystemPowerPolicy final : public SystemPowerPolicy {
    Q_OBJECT

public:
    using SystemPowerPolicy::SystemPowerPolicy;

    std::optional<BatteryWarningLevel> warningLevel() const override { return level; }
    std::optional<CriticalAction> criticalAction() const override { return action; }
    void set(std::optional<BatteryWarningLevel> newLevel,
             std::optional<CriticalAction> newAction = std::nullopt) {
        level = newLevel;
        action = newAction;
        Q_EMIT changed();
    }

    std::optional<BatteryWarningLevel> level;
    std::optional<CriticalAction> action;
};
