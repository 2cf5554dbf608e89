#pragma once

#include "AppColorScheme.h"
#include "PowerServices.h"

#include <functional>

class AppStatus;
class BatteryData;
class BatteryHistory;
class BatterySettingsLauncher;
class ChargeLimitProvider;
class LaunchAtLogin;
class PreferenceSuite;
class SettingsData;
class Updater;
class UrlOpener;

// What the settings window's pages read and change: the selected page, the preferences, the
// status item's choices and the battery its previews sample, the login registration, the
// desktop's power settings, the power services the battery warnings depend on, the desktop's
// opener for links, the updater and the application-wide theme.
struct SettingsServices {
    AppStatus& status;
    PreferenceSuite& defaults;
    SettingsData& menuBarSettings;
    BatteryData& battery;
    LaunchAtLogin& launchAtLogin;
    BatterySettingsLauncher& batterySettings;
    PowerServices power;
    // Opens the Support page's links and the acknowledgements' links through the desktop.
    UrlOpener& urlOpener;
    // The software updates the About page's Updates section shows; none, no section.
    Updater* updater;
    // Switches the whole application to the theme.
    std::function<void(AppColorScheme)> applyColorScheme;
    // The battery's charge limit that the Battery page shows; none, no section.
    ChargeLimitProvider* chargeLimit = nullptr;
    // The battery's record that the General page turns off or clears; none, nothing to change.
    BatteryHistory* history = nullptr;
};
