#pragma once

#include "PellumExport.h"
#include "PowerServices.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>
#include <optional>

class AppStatus;
class BatteryDataProvider;
class BatteryHistory;
class ChargeLimitProvider;
class DesktopAppearance;
class LaunchAtLogin;
class MenuBarItemProvider;
class PreferenceSuite;
class StoredData;

// The program's two windows, the dashboard panel that hangs from the status item and the
// settings window, each built when first shown. The status item needs neither: the program
// makes this object at the first click or request, so its code need not be loaded before.
class PELLUM_EXPORT AppWindows : public QObject {
    Q_OBJECT

public:
    // The shared instances the windows show and change.
    struct Services {
        PreferenceSuite& defaults;
        BatteryDataProvider& battery;
        StoredData& stored;
        AppStatus& status;
        MenuBarItemProvider& menuBarItem;
        DesktopAppearance& desktop;
        LaunchAtLogin& launchAtLogin;
        PowerServices power;
        ChargeLimitProvider* chargeLimit = nullptr;
        // None: the dashboard's history section says there is none.
        BatteryHistory* history = nullptr;
    };
    // Makes the windows' object; null when they cannot be made.
    using Factory = std::unique_ptr<AppWindows> (*)(const Services& services);

    using QObject::QObject;

    virtual bool isDashboardShown() const = 0;
    virtual void setDashboardShown(bool shown, QPoint point, std::optional<QRect> itemGeometry) = 0;
    virtual void toggleDashboard(QPoint point, std::optional<QRect> itemGeometry) = 0;
    // Closes the dashboard and brings the settings window to the front.
    virtual void openSettings() = 0;

Q_SIGNALS:
    void dashboardShownChanged(bool shown);
    // "Quit Pellum" was chosen in a window.
    void quitRequested();
};
