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
#include "SettingsServices.h"
#include "SettingsWindow.h"
#include "StatusItem.h"
#include "StatusItemFactory.h"

#include <QApplication>

PellumApp::PellumApp(const Collaborators& collaborators, QObject* parent)
    : QObject(parent)
    , defaults_(collaborators.defaults)
    , menuBarItem_(collaborators.menuBarItem)
    , desktop_(collaborators.desktop)
    , dashboardPanel_(std::make_unique<DashboardPanel>())
    , dashboard_(new DashboardView(
          collaborators.battery.data(), collaborators.stored, collaborators.status,
          [&battery = collaborators.battery] { battery.updateHealthData(); }))
    , launchAtLogin_(createLaunchAtLogin())
    , settingsWindow_(std::make_unique<SettingsWindow>(SettingsServices{
          collaborators.status, defaults_, *launchAtLogin_, BatterySettingsLauncher::shared(),
          [&desktop = desktop_](AppColorScheme scheme) {
              AppColorSchemeProvider::apply(scheme, desktop);
          }})) {
    dashboardPanel_->setContent(dashboard_);
    dashboard_->panelClosed(); // built when the panel first opens
    connect(dashboard_, &DashboardView::closeRequested, this, [this] { setDashboardShown(false); });
    connect(dashboard_, &DashboardView::settingsRequested, this, &PellumApp::openSettings);
    connect(settingsWindow_.get(), &SettingsWindow::quitRequested, this, &PellumApp::quit);
    AppUpdater::shared();
    // The program lives in the status area: closing its windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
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

PellumApp::~PellumApp() = default;

AppColorScheme PellumApp::appColor() const {
    const std::optional<QString> stored = defaults_.read(PreferenceKeys::appColor);
    return stored ? appColorSchemeFromRawValue(*stored).value_or(AppColorScheme::system)
                  : AppColorScheme::system;
}

void PellumApp::setDashboardShown(bool shown, QPoint point, std::optional<QRect> itemGeometry) {
    if (shown) {
        dashboardPanel_->open(point, itemGeometry);
    } else {
        dashboardPanel_->hide();
    }
}

void PellumApp::toggleDashboard(QPoint point, std::optional<QRect> itemGeometry) {
    dashboardPanel_->toggle(point, itemGeometry);
}

void PellumApp::start() {
    attachStatusItem(createStatusItem());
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

void PellumApp::openSettings() {
    setDashboardShown(false);
    settingsWindow_->open();
}
