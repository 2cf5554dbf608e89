#pragma once

#include "BatteryWarningLevel.h"
#include "CriticalAction.h"
#include "PellumExport.h"

#include <QObject>
#include <optional>

// The system's power service, where one decides how low the battery is and what is done when it
// is nearly empty (UPower on Linux). While it runs, its level is the one Pellum warns at, and it
// takes the critical action itself.
class PELLUM_EXPORT SystemPowerPolicy : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The running system's; defined by the platform layer.
    static SystemPowerPolicy& shared();

    // The service's warning level for the computer's batteries; absent while no service runs
    // (or it tells none), when the program decides the level itself.
    virtual std::optional<BatteryWarningLevel> warningLevel() const = 0;
    // What the service does at the action level; absent when not known.
    virtual std::optional<CriticalAction> criticalAction() const = 0;

Q_SIGNALS:
    // The level, the action or the service's presence changed.
    void changed();
};
