#pragma once

#include "FakeDesktopPowerManager.h"
#include "FakePowerActions.h"
#include "FakeSystemPowerPolicy.h"
#include "PowerServices.h"

// The power services over fakes: no desktop power manager, no system service, and every action
// allowed, until the test says otherwise.
struct FakePowerServices {
    FakeDesktopPowerManager powerManager;
    FakeSystemPowerPolicy policy;
    FakePowerActions actions;

    PowerServices services() { return {powerManager, policy, actions}; }
};
