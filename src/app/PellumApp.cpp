#include "PellumApp.h"

#include "AppColorSchemeProvider.h"
#include "AppUpdater.h"
#include "BatteryDataProvider.h"
#include "DashboardPanel.h"
#include "DashboardView.h"
#include "MenuBarItemProvider.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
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
    , settingsWindow_(std::make_unique<SettingsWindow>()) {
    dashboardPanel_->setContent(dashboard_);
    dashboard_->panelClosed(); // built when the panel first opens
    connect(dashboard_, &DashboardView::closeRequested, this, [this] { setDashboardShown(false); });
    connect(dashboard_, &DashboardView::settingsRequested, this, &PellumApp::openSettings);
    AppUpdater::shared();
    // The program lives in the status area: closing its windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Whatever ends the event loop ("Quit Pellum", a signal), what was written is on disk first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { defaults_.sync(); });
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

void PellumApp::setDashboardShown(bool shown, QPoint point) {
    if (shown) {
        dashboardPanel_->open(point);
    } else {
        dashboardPanel_->hide();
    }
}

void PellumApp::toggleDashboard(QPoint point) {
    dashboardPanel_->toggle(point);
}

void PellumApp::start() {
    attachStatusItem(createStatusItem());
}

void PellumApp::attachStatusItem(std::unique_ptr<StatusItem> item) {
    statusItem_ = std::move(item);
    connect(statusItem_.get(), &StatusItem::activated, this, &PellumApp::toggleDashboard);
    connect(statusItem_.get(), &StatusItem::quitRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    AppColorSchemeProvider::apply(appColor(), desktop_);
    menuBarItem_.setStatusItem(statusItem_.get());
    menuBarItem_.update();
}

void PellumApp::openSettings() {
    setDashboardShown(false);
    settingsWindow_->open();
}
