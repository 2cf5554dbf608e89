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
class StatusItem;
class Updater;
class UrlOpener;

// What the settings window's pages read and change: the selected page, the preferences, the
// status item's choices, the battery its previews sample and the item they show, the login
// registration, the desktop's power settings, the power services the battery warnings depend on,
// the desktop's opener for links, the updater, the application-wide theme, the battery's charge
// limit and its record.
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
    // The status item, whose host the menu bar icon page's previews show it as; none, the
    // square of a panel's cell.
    StatusItem* statusItem = nullptr;
};
