#pragma once

#include "UpdateUserDriver.h"

#include <QObject>
#include <QUrl>
#include <memory>

class Updater;
class UpdateWindow;

// The updater's own windows, one at a time: each step of a check, a download and an install
// replaces the window of the step before.
class UpdateWindows : public QObject, public UpdateUserDriver {
    Q_OBJECT

public:
    explicit UpdateWindows(Updater& updater, QObject* parent = nullptr);
    ~UpdateWindows() override;

    // The window shown now; null when none is.
    UpdateWindow* current() const { return current_.get(); }

    void showChecking() override;
    void showUpToDate(const QString& currentVersion) override;
    void showUpdateFound(const AppcastItem& item, const QString& currentVersion,
                         bool installable) override;
    void showDownloadProgress(qint64 received, qint64 total) override;
    void showReadyToInstall(const AppcastItem& item) override;
    void showInstalling() override;
    void showError(const UpdateError& error) override;
    void dismiss() override;

private:
    void present(std::unique_ptr<UpdateWindow> window);
    // A link in the release notes, opened by the desktop when the address rule allows it.
    void openLink(const QUrl& url);

    Updater& updater_;
    std::unique_ptr<UpdateWindow> current_;
    bool downloading_ = false;
};
