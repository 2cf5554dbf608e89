/*
 * Stands in for the machine's power actions: the list of actions is fixed, a refresh only
 * announces it through the event loop, and running one writes a log line instead of acting.
 */
#include "DemoPowerActions.h"

#include "Logger.h"

#include <QMetaObject>

namespace {
// Returns string literals, so the pointer can go straight to the log's %s; `nothing` and values
// outside the enum share the final return.
const char* verb(CriticalAction action) {
    switch (action) {
    case CriticalAction::suspend:
        return "suspend";
    case CriticalAction::hibernate:
        return "hibernate";
    case CriticalAction::hybridSleep:
        return "put to hybrid sleep";
    case CriticalAction::powerOff:
        return "power off";
    case CriticalAction::nothing:
        break;
    }
    return "leave alone";
}
} // namespace

DemoPowerActions::DemoPowerActions(Logger& logger, QObject* parent)
    : PowerActions(parent)
    , logger_(logger) {}

void DemoPowerActions::refreshAvailable() {
    // Answered later, as the system's would be.
    QMetaObject::invokeMethod(this, &PowerActions::availableChanged, Qt::QueuedConnection);
}

QList<CriticalAction> DemoPowerActions::available() const {
    return {CriticalAction::suspend, CriticalAction::hibernate, CriticalAction::powerOff};
}

void DemoPowerActions::run(CriticalAction action) {
    logger_.info("The simulated battery is nearly empty: a real one would %s the computer now",
                 verb(action));
}
