#pragma once

#include "AppColorScheme.h"

#include <functional>

class AppStatus;
class BatterySettingsLauncher;
class LaunchAtLogin;
class PreferenceSuite;

// What the settings window's pages read and change: the selected page, the preferences, the
// login registration, the desktop's power settings and the application-wide theme.
struct SettingsServices {
    AppStatus& status;
    PreferenceSuite& defaults;
    LaunchAtLogin& launchAtLogin;
    BatterySettingsLauncher& batterySettings;
    // Switches the whole application to the theme.
    std::function<void(AppColorScheme)> applyColorScheme;
};
