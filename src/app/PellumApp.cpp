#include "PellumApp.h"

#include "AppColorSchemeProvider.h"
#include "AppUpdater.h"
#include "DashboardPanel.h"
#include "MenuBarItemProvider.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SettingsWindow.h"
#include "StatusItem.h"
#include "StatusItemFactory.h"

#include <QApplication>

PellumApp::PellumApp(PreferenceSuite& defaults, MenuBarItemProvider& menuBarItem,
                     DesktopAppearance& desktop, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , menuBarItem_(menuBarItem)
    , desktop_(desktop)
    , dashboardPanel_(std::make_unique<DashboardPanel>())
    , settingsWindow_(std::make_unique<SettingsWindow>()) {
    AppUpdater::shared();
    // The program lives in the status area: closing its windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    connect(dashboardPanel_.get(), &DashboardPanel::shownChanged, this, [this](bool shown) {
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
