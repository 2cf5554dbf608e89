/*
 * Holds the tray program together. A constructed app has the updater and the save at exit in
 * place, but the status item comes only with start() or attachStatusItem(), and the windows only
 * when something needs them. Clicks on the item, requests for the settings and the warnings' wish
 * to open the dashboard reach the windows through windows(), which makes them once and keeps them.
 * Requests to quit, from the item or from the windows, meet in quit().
 */
#include "PellumApp.h"

#include "AppColorSchemeProvider.h"
#include "AppStatus.h"
#include "AppUpdater.h"
#include "BatteryDataProvider.h"
#include "BatteryWarnings.h"
#include "BatteryHistory.h"
#include "LaunchAtLogin.h"
#include "MenuBarItemProvider.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "ProcessMemory.h"
#include "SessionInstance.h"
#include "StatusItem.h"
#include "StatusItemFactory.h"
#include "Updater.h"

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
    , power_(collaborators.power)
    , windowsFactory_(collaborators.windows)
    , chargeLimit_(collaborators.chargeLimit)
    , history_(collaborators.history)
    , launchAtLogin_(createLaunchAtLogin()) {
    AppUpdater::shared();
    // The program lives in the status area: closing its windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Whatever ends the event loop ("Quit Pellum", a signal), what was written is on disk first,
    // and so are the battery's samples still held.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        defaults_.sync();
        if (history_ != nullptr) {
            history_->flush();
        }
    });
}

// Defaulted here and not in the header, where LaunchAtLogin and StatusItem are only declared:
// unique_ptr needs the full types to delete them.
PellumApp::~PellumApp() = default;

AppWindows* PellumApp::windows() {
    // A factory that gives null leaves windows_ empty, so the next call tries again; callers have
    // to check the result each time.
    if (!windows_) {
        windows_ = windowsFactory_({defaults_, battery_, stored_, status_, menuBarItem_, desktop_,
                                    *launchAtLogin_, power_, chargeLimit_, history_});
        if (windows_) {
            connect(windows_.get(), &AppWindows::dashboardShownChanged, this,
                    &PellumApp::dashboardShownChanged);
            connect(windows_.get(), &AppWindows::quitRequested, this, &PellumApp::quit);
        }
    }
    return windows_.get();
}

AppColorScheme PellumApp::appColor() const {
    // A missing preference and a raw value that no scheme has both fall back to the system scheme.
    const std::optional<QString> stored = defaults_.read(PreferenceKeys::appColor);
    return stored ? appColorSchemeFromRawValue(*stored).value_or(AppColorScheme::system)
                  : AppColorScheme::system;
}

void PellumApp::setDashboardShown(bool shown, QPoint point, std::optional<QRect> itemGeometry) {
    // Hiding goes straight to windows_ and not through windows(): a request to hide windows that
    // were never made must not make them.
    if (shown) {
        if (AppWindows* made = windows()) {
            made->setDashboardShown(true, point, itemGeometry);
        }
    } else if (windows_) {
        windows_->setDashboardShown(false, point, itemGeometry);
    }
}

void PellumApp::toggleDashboard(QPoint point, std::optional<QRect> itemGeometry) {
    if (AppWindows* made = windows()) {
        made->toggleDashboard(point, itemGeometry);
    }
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
    // Queued, so that the handler that asked, in the item or in a window, returns before the event
    // loop ends; aboutToQuit then saves once more what came in between.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void PellumApp::openSettings() {
    if (AppWindows* made = windows()) {
        made->openSettings();
    }
}

void PellumApp::attachSession(SessionInstance& session) {
    connect(&session, &SessionInstance::settingsRequested, this, &PellumApp::openSettings);
    // `pellum history` asks first, so that it prints the samples still held here too.
    connect(&session, &SessionInstance::historySaveRequested, this, [this] {
        if (history_ != nullptr) {
            history_->flush();
        }
    });
    // The relaunched version claims the session at its start; while this process still held it,
    // the new one would hand over to it and end, and the update would be rolled back.
    Updater& updater = AppUpdater::shared().updater();
    connect(&updater, &Updater::relaunchStarting, &session, &SessionInstance::release);
    // The session is the receiver, so this connection, with the reference its lambda holds, goes
    // when the session does. A failed relaunch leaves this process running, and it claims again
    // the session it had released.
    connect(&updater, &Updater::relaunchFailed, &session, [&session] { session.claim(); });
}

void PellumApp::attachWarnings(BatteryWarnings& warnings) {
    connect(&warnings, &BatteryWarnings::needsAttentionChanged, &menuBarItem_,
            &MenuBarItemProvider::setNeedsAttention);
    // The signal reports only later changes, so the present state is handed over once by hand.
    menuBarItem_.setNeedsAttention(warnings.needsAttention());
    connect(&warnings, &BatteryWarnings::openRequested, this, [this] { setDashboardShown(true); });
}
