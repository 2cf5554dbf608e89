#pragma once

#include "PellumExport.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

// One Pellum per user session: the first to start claims the session; a later one asks it to
// open its settings window instead of adding a second status item.
class PELLUM_EXPORT SessionInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        first,   // this process is the session's Pellum
        running, // another Pellum runs in the session
        alone,   // the session offers no way to tell: run as the only one
    };

    using QObject::QObject;

    // Claims the session for this process: at start, and again after release() when the process
    // that was to take over did not start.
    virtual Claim claim() = 0;
    // Gives the session up, so that a Pellum started now becomes the session's: the relaunch of an
    // updated version, which would otherwise hand over to this process and end.
    virtual void release() = 0;
    // Asks the Pellum that runs in the session to open its settings window; the reason when it
    // did not answer.
    virtual std::optional<QString> openSettingsInRunning() = 0;
    // Asks the Pellum that runs in the session to write the battery history it holds, so that a
    // reader of the file sees every sample; the reason when it did not answer (none runs).
    virtual std::optional<QString> saveHistoryInRunning() = 0;

Q_SIGNALS:
    // Another process asked this one (the first) to open its settings window.
    void settingsRequested();
    // Another process asked this one to write the battery history it holds.
    void historySaveRequested();
};

// The running system's session; defined by the platform layer. Needs the application object.
PELLUM_EXPORT std::unique_ptr<SessionInstance> createSessionInstance();
