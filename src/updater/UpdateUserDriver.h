#pragma once

#include "AppcastItem.h"
#include "UpdateError.h"

#include <QString>

// What the updater shows. The engine calls these; the windows answer through the engine's
// user actions (cancel, skip, remind later, install, install and relaunch).
class UpdateUserDriver {
public:
    virtual ~UpdateUserDriver() = default;

    virtual void showChecking() = 0;
    virtual void showUpToDate(const QString& currentVersion) = 0;
    // installable: this install can be updated in place; otherwise the download page is offered.
    virtual void showUpdateFound(const AppcastItem& item, const QString& currentVersion,
                                 bool installable) = 0;
    virtual void showDownloadProgress(qint64 received, qint64 total) = 0;
    virtual void showReadyToInstall(const AppcastItem& item) = 0;
    virtual void showInstalling() = 0;
    virtual void showError(const UpdateError& error) = 0;
    // Closes whatever is shown.
    virtual void dismiss() = 0;
};
