/*
 * Shows the updater's progress as a single window and sends the user's clicks back to it. The
 * engine calls a show method, which builds a window, connects its signals to the Updater or to
 * dismiss(), and hands it to present(), which swaps it in for the old one. Ownership sits in
 * current_ until a window is retired with deleteLater(). The downloading_ flag tells whether
 * current_ is the download window, so that progress reports update it instead of opening a new
 * one.
 */
#include "UpdateWindows.h"

#include "UpdateAvailableWindow.h"
#include "UpdateMessageWindow.h"
#include "UpdateProgressWindow.h"
#include "UpdateReadyWindow.h"
#include "UpdateUrlPolicy.h"
#include "Updater.h"

#include <QDesktopServices>
#include <QTimer>

UpdateWindows::UpdateWindows(Updater& updater, QObject* parent)
    : QObject(parent)
    , updater_(updater) {
    updater_.setUserDriver(this);
}

// The updater keeps only a pointer to its driver, so it is cleared here; the updater must
// therefore outlive this object.
UpdateWindows::~UpdateWindows() {
    updater_.setUserDriver(nullptr);
}

// Connect the window's signals before handing it over, since it is shown at once. Clearing
// downloading_ here covers every kind of window; showDownloadProgress() sets it again after its
// own call.
void UpdateWindows::present(std::unique_ptr<UpdateWindow> window) {
    downloading_ = false;
    // The old window may be the sender of the click that led here: it goes on the next turn.
    if (current_) {
        current_->hide();
        // release() gives up ownership first, otherwise the assignment below would delete the
        // window immediately.
        current_.release()->deleteLater();
    }
    current_ = std::move(window);
    current_->show();
    current_->raise();
    current_->activateWindow();
}

void UpdateWindows::showChecking() {
    auto window = std::make_unique<UpdateProgressWindow>(tr("Checking for updates\u2026"), true);
    connect(window.get(), &UpdateProgressWindow::cancelled, &updater_, &Updater::cancel);
    present(std::move(window));
}

void UpdateWindows::showUpToDate(const QString& currentVersion) {
    const QString ok = tr("OK");
    auto window = std::make_unique<UpdateMessageWindow>(
        tr("You're up to date!"),
        tr("Pellum %1 is currently the newest version available.").arg(currentVersion), QString(),
        QStringList{ok});
    connect(window.get(), &UpdateMessageWindow::buttonClicked, this, &UpdateWindows::dismiss);
    present(std::move(window));
}

void UpdateWindows::showUpdateFound(const AppcastItem& item, const QString& currentVersion,
                                    bool installable) {
    auto window = std::make_unique<UpdateAvailableWindow>(item, currentVersion, installable);
    connect(window.get(), &UpdateAvailableWindow::skipRequested, &updater_, &Updater::skipVersion);
    connect(window.get(), &UpdateAvailableWindow::remindRequested, &updater_,
            &Updater::remindLater);
    connect(window.get(), &UpdateAvailableWindow::installRequested, &updater_,
            &Updater::installUpdate);
    connect(window.get(), &UpdateAvailableWindow::downloadPageRequested, &updater_,
            &Updater::openDownloadPage);
    connect(window.get(), &UpdateAvailableWindow::linkActivated, this, &UpdateWindows::openLink);
    present(std::move(window));
}

// The first report opens the window and later ones only move its progress. After a dismiss() or
// another window, the next report opens a new one.
void UpdateWindows::showDownloadProgress(qint64 received, qint64 total) {
    if (!downloading_) {
        auto window = std::make_unique<UpdateProgressWindow>(tr("Downloading update\u2026"), true);
        connect(window.get(), &UpdateProgressWindow::cancelled, &updater_, &Updater::cancel);
        present(std::move(window));
        downloading_ = true;
    }
    // The cast holds because downloading_ is true only while current_ is the progress window made
    // above.
    static_cast<UpdateProgressWindow*>(current_.get())->setProgress(received, total);
}

void UpdateWindows::showReadyToInstall(const AppcastItem& item) {
    auto window = std::make_unique<UpdateReadyWindow>(item);
    connect(window.get(), &UpdateReadyWindow::relaunchRequested, &updater_,
            &Updater::installAndRelaunch);
    // Installing on quit needs no call to the updater: it stays in readyToInstall, and its
    // installOnQuit() acts when the application quits.
    connect(window.get(), &UpdateReadyWindow::installOnQuitRequested, this,
            &UpdateWindows::dismiss);
    connect(window.get(), &UpdateReadyWindow::linkActivated, this, &UpdateWindows::openLink);
    present(std::move(window));
}

// No cancel is connected, as Updater::cancel() ignores the installing state.
void UpdateWindows::showInstalling() {
    present(std::make_unique<UpdateProgressWindow>(tr("Installing update\u2026"), false));
}

void UpdateWindows::showError(const UpdateError& error) {
    QString text = error.message;
    // A launch error comes after the files were replaced and put back, which its own message says,
    // so the sentence would not fit there.
    if (error.kind != UpdateErrorKind::launch) {
        text += QLatin1Char(' ') + tr("Nothing was changed.");
    }
    auto window = std::make_unique<UpdateMessageWindow>(tr("Update Error!"), text, error.detail,
                                                        QStringList{tr("OK")});
    connect(window.get(), &UpdateMessageWindow::buttonClicked, this, &UpdateWindows::dismiss);
    present(std::move(window));
}

// A link that the rule refuses, such as plain http to another machine, is ignored without a
// message.
void UpdateWindows::openLink(const QUrl& url) {
    if (UpdateUrlPolicy::isAllowed(url)) {
        QDesktopServices::openUrl(url);
    }
}

// Does nothing when no window is shown. Deletion waits for the event loop because a button of this
// very window may have led here.
void UpdateWindows::dismiss() {
    downloading_ = false;
    if (current_) {
        current_->hide();
        current_.release()->deleteLater();
    }
}
