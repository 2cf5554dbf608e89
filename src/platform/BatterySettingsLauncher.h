#pragma once

#include "PellumExport.h"

// Opens the desktop's own battery / power settings.
class PELLUM_EXPORT BatterySettingsLauncher {
public:
    virtual ~BatterySettingsLauncher() = default;

    // Starts the desktop's power settings, detached; false when no program for it could be
    // started (nothing is shown to the user either way).
    virtual bool open() = 0;

    // The running desktop's launcher; defined by the platform layer.
    static BatterySettingsLauncher& shared();
};
