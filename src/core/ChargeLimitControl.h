#pragma once

#include "ChargeLimit.h"

#include <QObject>

// The system's way to read and set the battery's charge limit; the platform layer implements it.
// Reading is cheap (the tick's own reading of the battery); setting asks the system's authority
// and answers later with finished().
class ChargeLimitControl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual ChargeLimitState read() = 0;
    // Why requests cannot be made on this machine (Pellum not installed system-wide, say), or
    // empty when they can.
    virtual QString unavailableReason() const = 0;
    // Starts the request; finished() follows, once, unless one is running already (false).
    virtual bool request(const ChargeLimitRequest& request) = 0;
    virtual bool isBusy() const = 0;

Q_SIGNALS:
    void finished(const ChargeLimitOutcome& outcome);
};
