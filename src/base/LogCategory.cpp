/*
 * Maps the logging enumerations to what Qt and readers of the log need: a category object and a
 * level name. The switches have no default, so a compiler that warns about unhandled enumerators
 * points out a forgotten one. What they return is static, so callers hold it without owning it.
 */
#include "LogCategory.h"

#include <QLoggingCategory>

namespace {
// Each macro defines a function that returns the same object on every call; Logger::shared()
// relies on that when it compares categories by address.
Q_LOGGING_CATEGORY(generalCategory, "org.pellum.Pellum.general", QtInfoMsg)
Q_LOGGING_CATEGORY(batteryCategory, "org.pellum.Pellum.battery", QtInfoMsg)
Q_LOGGING_CATEGORY(statusItemCategory, "org.pellum.Pellum.statusitem", QtInfoMsg)
Q_LOGGING_CATEGORY(windowsCategory, "org.pellum.Pellum.windows", QtInfoMsg)
Q_LOGGING_CATEGORY(preferencesCategory, "org.pellum.Pellum.preferences", QtInfoMsg)
Q_LOGGING_CATEGORY(updaterCategory, "org.pellum.Pellum.updater", QtInfoMsg)
Q_LOGGING_CATEGORY(desktopCategory, "org.pellum.Pellum.desktop", QtInfoMsg)
Q_LOGGING_CATEGORY(historyCategory, "org.pellum.Pellum.history", QtInfoMsg)
} // namespace

const QLoggingCategory& logCategory(LogCategory category) {
    switch (category) {
    case LogCategory::general:
        return generalCategory();
    case LogCategory::battery:
        return batteryCategory();
    case LogCategory::statusItem:
        return statusItemCategory();
    case LogCategory::windows:
        return windowsCategory();
    case LogCategory::preferences:
        return preferencesCategory();
    case LogCategory::updater:
        return updaterCategory();
    case LogCategory::desktop:
        return desktopCategory();
    case LogCategory::history:
        return historyCategory();
    }
    // Only a value outside the enumeration gets here.
    return generalCategory();
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::warning:
        return "warning";
    case LogLevel::error:
        return "error";
    case LogLevel::fatal:
        return "fatal";
    }
    return "error";
}
