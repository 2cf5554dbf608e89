#include "PellumApp.h"

#include "AppColorSchemeProvider.h"
#include "AppStatus.h"
#include "AppUpdater.h"
#include "BatteryDataProvider.h"
#include "BatterySettingsLauncher.h"
#include "DashboardPanel.h"
#include "DashboardView.h"
#include "LaunchAtLogin.h"
#include "MenuBarItemProvider.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "ProcessMemory.h"
#include "SessionInstance.h"
#include "SettingsServices.h"
#include "SettingsWindow.h"
#include "StatusItem.h"
#include "StatusItemFactory.h"
#include "Updater.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QTimer>

PellumApp::PellumApp(const Collaborators& collaborators, QObject* parent)
    : QObject(parent)
    , defaults_(collaborators.defaults)
    , battery_(collaborators.battery)
    , stored_(collaborators.stored)
    , status_(collaborators.status)
    , menuBarItem_(collaborators.menuBarItem)
    , desktop_(collaborators.desktop)
    , launchAtLogin_(createLaunchAtLogin()) {
    AppUpdater::shared();
    // The program lives in the status area: closing its windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Whatever ends the event loop ("Quit Pellum", a signal), what was written is on disk first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { defaults_.sync(); });
}

PellumApp::~PellumApp() = default;

DashboardPanel& PellumApp::dashboardPanel() {
    if (!dashboardPanel_) {
        dashboardPanel_ = std::make_unique<DashboardPanel>();
        dashboard_ = new DashboardView(battery_.data(), stored_, status_,
                                       [&battery = battery_] { battery.updateHealthData(); });
        dashboardPanel_->setContent(dashboard_);
        dashboard_->panelClosed(); // built when the panel first opens
        connect(dashboard_, &DashboardView::closeRequested, this,
                [this] { setDashboardShown(false); });
        connect(dashboard_, &DashboardView::settingsRequested, this, &PellumApp::openSettings);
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

DashboardView& PellumApp::dashboard() {
    dashboardPanel();
    return *dashboard_;
}

AppColorScheme PellumApp::appColor() const {
    const std::optional<QString> stored = defaults_.read(PreferenceKeys::appColor);
    return stored ? appColorSchemeFromRawValue(*stored).value_or(AppColorScheme::system)
                  : AppColorScheme::system;
}

void PellumApp::setDashboardShown(bool shown, QPoint point, std::optional<QRect> itemGeometry) {
    if (shown) {
        dashboardPanel().open(point, itemGeometry);
    } else if (dashboardPanel_) {
        dashboardPanel_->hide();
    }
}

void PellumApp::toggleDashboard(QPoint point, std::optional<QRect> itemGeometry) {
    dashboardPanel().toggle(point, itemGeometry);
}

void PellumApp::start() {
    attachStatusItem(createStatusItem());
    QTimer::singleShot(SETTLED_AFTER_START, this, &ProcessMemory::returnFreePages);
}

void PellumApp::attachStatusItem(std::unique_ptr<StatusItem> item) {
    statusItem_ = std::move(item);
    connect(statusItem_.get(), &StatusItem::activated, this, &PellumApp::toggleDashboard);
    connect(statusItem_.get(), &StatusItem::quitRequested, this, &PellumApp::quit);
    AppColorSchemeProvider::apply(appColor(), desktop_);
    menuBarItem_.setStatusItem(statusItem_.get());
    menuBarItem_.update();
}

void PellumApp::quit() {
    defaults_.sync();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

SettingsWindow& PellumApp::settingsWindow() {
    if (!settingsWindow_) {
        settingsWindow_ = std::make_unique<SettingsWindow>(SettingsServices{
            status_, defaults_, menuBarItem_.settings(), battery_.data(), *launchAtLogin_,
            BatterySettingsLauncher::shared(), UrlOpener::shared(), &AppUpdater::shared().updater(),
            [&desktop = desktop_](AppColorScheme scheme) {
                AppColorSchemeProvider::apply(scheme, desktop);
            }});
        connect(settingsWindow_.get(), &SettingsWindow::quitRequested, this, &PellumApp::quit);
    }
    return *settingsWindow_;
}

void PellumApp::openSettings() {
    setDashboardShown(false);
    settingsWindow().open();
}

void PellumApp::attachSession(SessionInstance& session) {
    connect(&session, &SessionInstance::settingsRequested, this, &PellumApp::openSettings);
    // The relaunched version claims the session at its start; while this process still held it,
    // the new one would hand over to it and end, and the update would be rolled back.
    Updater& updater = AppUpdater::shared().updater();
    connect(&updater, &Updater::relaunchStarting, &session, &SessionInstance::release);
    connect(&updater, &Updater::relaunchFailed, &session, [&session] { session.claim(); });
}
