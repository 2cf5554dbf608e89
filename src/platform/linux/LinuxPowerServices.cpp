/*
 * Ties four shared() accessors to their Linux classes. Each object is a static inside its
 * function, so callers get a reference that they must not delete. The first two are given the
 * session bus, the other two just a logger.
 */
#include "FreedesktopNotifier.h"
#include "Logger.h"
#include "LogindPowerActions.h"
#include "PowerManagerNames.h"
#include "UPowerPowerPolicy.h"

// The desktop's and the system's services for the low-battery warnings, each made on first use.

DesktopNotifier& DesktopNotifier::shared() {
    static FreedesktopNotifier notifier(QDBusConnection::sessionBus(),
                                        Logger::shared(LogCategory::desktop));
    return notifier;
}

DesktopPowerManager& DesktopPowerManager::shared() {
    static PowerManagerNames names(QDBusConnection::sessionBus());
    return names;
}

SystemPowerPolicy& SystemPowerPolicy::shared() {
    static UPowerPowerPolicy policy(Logger::shared(LogCategory::battery));
    return policy;
}

PowerActions& PowerActions::shared() {
    static LogindPowerActions actions(Logger::shared(LogCategory::battery));
    return actions;
}
