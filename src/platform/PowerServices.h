#pragma once

class DesktopPowerManager;
class PowerActions;
class SystemPowerPolicy;

// The desktop's and the system's power services that the low-battery warnings and their settings
// depend on.
struct PowerServices {
    DesktopPowerManager& powerManager;
    SystemPowerPolicy& policy;
    PowerActions& actions;
};
