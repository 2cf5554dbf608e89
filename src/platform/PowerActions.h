#pragma once

#include "CriticalAction.h"
#include "PellumExport.h"

#include <QList>
#include <QObject>

// Suspending, hibernating and powering the computer off through the system's session manager
// (logind on Linux), for the critical action where no power service takes one.
class PELLUM_EXPORT PowerActions : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The running system's; defined by the platform layer.
    static PowerActions& shared();

    // Asks the system afresh which actions it allows the user without asking for a password;
    // availableChanged() follows with the answer.
    virtual void refreshAvailable() = 0;
    // The allowed ones of suspend, hibernate and power off, as last answered; none before.
    virtual QList<CriticalAction> available() const = 0;
    // Starts the action; a refusal or failure is logged.
    virtual void run(CriticalAction action) = 0;

Q_SIGNALS:
    void availableChanged();
};
