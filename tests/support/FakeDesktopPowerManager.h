#pragma once

#include "DesktopPowerManager.h"

// A desktop power manager that runs or not as the test says.
class FakeDesktopPowerManager final : public DesktopPowerManager {
    Q_OBJECT

public:
    using DesktopPowerManager::DesktopPowerManager;

    bool isRunning() const override { return running; }
    void setRunning(bool now) {
        running = now;
        Q_EMIT runningChanged(now);
    }

    bool running = false;
};
