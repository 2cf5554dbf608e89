/*
 * Builds the desktop's status item on the shared session bus; the caller owns it.
 */
#include "LinuxStatusItem.h"
#include "Logger.h"
#include "StatusItemFactory.h"

std::unique_ptr<StatusItem> createStatusItem() {
    return std::make_unique<LinuxStatusItem>(QDBusConnection::sessionBus(),
                                             Logger::shared(LogCategory::statusItem));
}
