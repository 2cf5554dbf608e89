#include "PellumWindows.h"

#include "AppColorSchemeProvider.h"
#include "AppIconView.h"
#include "AppUpdater.h"
#include "BatteryDataProvider.h"
#include "BatterySettingsLauncher.h"
#include "DashboardPanel.h"
#include "DashboardView.h"
#include "DesktopCompositor.h"
#include "GraphicalSession.h"
#include "MenuBarItemProvider.h"
#include "SettingsServices.h"
#include "SettingsWindow.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QIcon>

PellumWindows::PellumWindows(const Services& services, QObject* parent)
    : AppWindows(parent)
    , services_(services) {
    // Every window bears the installed icon (the one the desktop file names), or the program's
    // own copy of it where none is installed; task bars and window lists show it.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("org.pellum.Pellum"), QIcon(AppIconView::resource())));
}

// Defined here because unique_ptr needs the complete window types to delete them, and the header
// only forward-declares them.
PellumWindows::~PellumWindows() = default;

DashboardPanel& PellumWindows::dashboardPanel() {
    if (!dashboardPanel_) {
        // An X11 client of a Wayland compositor: the panel is a popup where the compositor
        // would put a managed window where it likes. It hears of clicks on the desktop through a
        // window of its own where they would not take the focus from it (XWayland but sway, and
        // X11 desktops such as GNOME Shell's).
        DesktopCompositor& compositor = DesktopCompositor::shared();
        const bool xwayland = GraphicalSession::isX11OnWayland();
        dashboardPanel_ = std::make_unique<DashboardPanel>(
            xwayland && compositor.ignoresX11Positions() ? DashboardPanel::Form::unmanaged
                                                         : DashboardPanel::Form::tool,
            &compositor,
            compositor.hidesDesktopClicks() ? DashboardPanel::OutsideClicks::caught
                                            : DashboardPanel::OutsideClicks::seen);
        dashboard_ = new DashboardView(
            services_.battery.data(), services_.stored, services_.status,
            [&battery = services_.battery] { battery.updateHealthData(); }, services_.history,
            &services_.defaults);
        dashboard_->panelClosed(); // built when the panel first opens
        dashboard_->setChargeLimit(services_.chargeLimit);
        dashboardPanel_->setContent(dashboard_);
        connect(dashboard_, &DashboardView::closeRequested, this,
                [this] { setDashboardShown(false, QPoint(), std::nullopt); });
        connect(dashboard_, &DashboardView::settingsRequested, this, &PellumWindows::openSettings);
        connect(dashboardPanel_.get(), &DashboardPanel::shownChanged, this, [this](bool shown) {
            if (shown) {
                dashboard_->panelOpened();
            } else {
                dashboard_->panelClosed();
            }
            if (dashboardShown_ != shown) {
                dashboardShown_ = shown;
                Q_EMIT dashboardShownChanged(shown);
            }
        });
    }
    return *dashboardPanel_;
}

DashboardView& PellumWindows::dashboard() {
    // Called for its side effect: dashboard_ is null until the panel has been built.
    dashboardPanel();
    return *dashboard_;
}

// Hiding never builds a panel: with none made yet, there is nothing to close.
void PellumWindows::setDashboardShown(bool shown, QPoint point, std::optional<QRect> itemGeometry) {
    if (shown) {
        dashboardPanel().open(point, itemGeometry);
    } else if (dashboardPanel_) {
        dashboardPanel_->hide();
    }
}

void PellumWindows::toggleDashboard(QPoint point, std::optional<QRect> itemGeometry) {
    dashboardPanel().toggle(point, itemGeometry);
}

SettingsWindow& PellumWindows::settingsWindow() {
    if (!settingsWindow_) {
        settingsWindow_ = std::make_unique<SettingsWindow>(SettingsServices{
            services_.status, services_.defaults, services_.menuBarItem.settings(),
            services_.battery.data(), services_.launchAtLogin, BatterySettingsLauncher::shared(),
            services_.power, UrlOpener::shared(), &AppUpdater::shared().updater(),
            [&desktop = services_.desktop](AppColorScheme scheme) {
                AppColorSchemeProvider::apply(scheme, desktop);
            },
            services_.chargeLimit, services_.history, services_.menuBarItem.statusItem()});
        connect(settingsWindow_.get(), &SettingsWindow::quitRequested, this,
                &AppWindows::quitRequested);
    }
    return *settingsWindow_;
}

void PellumWindows::openSettings() {
    setDashboardShown(false, QPoint(), std::nullopt);
    settingsWindow().open();
}
