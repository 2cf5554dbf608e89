/*
 * Makes the sleep watch from the system bus and the default logger.
 */
#include "Logger.h"
#include "LogindSleepWatch.h"

std::unique_ptr<SleepWatch> createSleepWatch(QObject* parent) {
    return std::make_unique<LogindSleepWatch>(QDBusConnection::systemBus(), Logger::shared(),
                                              parent);
}
