#pragma once

#include "BatterySettingsLauncher.h"

// Counts the openings and answers as told.
class FakeBatterySettingsLauncher final : public BatterySettingsLauncher {
public:
    bool open() override {
        ++openings;
        return result;
    }

    int openings = 0;
    bool result = true;
};
