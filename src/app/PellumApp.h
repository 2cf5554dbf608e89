#pragma once

#include "AppColorScheme.h"
#include "AppWindows.h"
#include "PellumExport.h"
#include "PowerServices.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <memory>
#include <optional>

class AppStatus;
class BatteryDataProvider;
class BatteryWarnings;
class BatteryHistory;
class ChargeLimitProvider;
class DesktopAppearance;
class LaunchAtLogin;
class MenuBarItemProvider;
class PreferenceSuite;
class SessionInstance;
class StatusItem;
class StoredData;

// The application: the status item and the hand-over to its content, the colour theme, and the
// two windows (the dashboard panel that hangs from the status item, and the settings window),
// made by the factory when first needed.
class PELLUM_EXPORT PellumApp : public QObject {
    Q_OBJECT

public:
    // The shared instances the scenes show.
    struct Collaborators {
        PreferenceSuite& defaults;
        BatteryDataProvider& battery;
        StoredData& stored;
        AppStatus& status;
        MenuBarItemProvider& menuBarItem;
        DesktopAppearance& desktop;
        PowerServices power;
        AppWindows::Factory windows;
        // The battery's charge limit, where the battery has one to show.
        ChargeLimitProvider* chargeLimit = nullptr;
        // The battery's record; none, the windows show no history.
        BatteryHistory* history = nullptr;
    };

    // Reads the theme and starts the updater.
    explicit PellumApp(const Collaborators& collaborators, QObject* parent = nullptr);
    ~PellumApp() override;

    AppColorScheme appColor() const;

    bool isDashboardShown() const { return windows_ && windows_->isDashboardShown(); }
    void setDashboardShown(bool shown, QPoint point = QPoint(),
                           std::optional<QRect> itemGeometry = std::nullopt);

    // Made when first asked for (a click, a request, or a test): the status item alone needs
    // none of it. Null when the factory could not make them.
    AppWindows* windows();
    // The item in the desktop's status area; absent until attachStatusItem().
    StatusItem* statusItem() const { return statusItem_.get(); }

    // How long after the start its leftovers are handed back to the system: by then the item is
    // drawn and the first battery reading done.
    static constexpr std::chrono::seconds SETTLED_AFTER_START{5};

    // Creates the desktop's status item and hands it over.
    void start();
    // What happens once the status item exists: the theme is applied, the item goes to the
    // status item's content, and the content is drawn.
    void attachStatusItem(std::unique_ptr<StatusItem> item);

    // Closes the dashboard and brings the settings window to the front.
    void openSettings();

    // This process is the session's Pellum: a later start asks it for the settings window, and an
    // update's relaunch takes the session over from it.
    void attachSession(SessionInstance& session);

    // The low-battery warnings: the status item asks for attention while they do, and their
    // "Open Pellum" opens the dashboard.
    void attachWarnings(BatteryWarnings& warnings);

Q_SIGNALS:
    void dashboardShownChanged(bool shown);

private:
    void toggleDashboard(QPoint point, std::optional<QRect> itemGeometry);
    // The same clean ending for every way of quitting: what was written is saved first.
    void quit();

    PreferenceSuite& defaults_;
    BatteryDataProvider& battery_;
    StoredData& stored_;
    AppStatus& status_;
    MenuBarItemProvider& menuBarItem_;
    DesktopAppearance& desktop_;
    PowerServices power_;
    AppWindows::Factory windowsFactory_;
    ChargeLimitProvider* chargeLimit_;
    BatteryHistory* history_;
    std::unique_ptr<LaunchAtLogin> launchAtLogin_;
    // After what the windows show, so that they go first.
    std::unique_ptr<AppWindows> windows_;
    std::unique_ptr<StatusItem> statusItem_;
};
