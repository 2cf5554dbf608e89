#include "LogCategory.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(statsCategory, "org.pellum.Pellum.stats", QtInfoMsg)
}

const QLoggingCategory& statsLogCategory() {
    return statsCategory();
}

bool logLevelEnabled(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return statsCategory().isDebugEnabled();
    case LogLevel::info:
        return statsCategory().isInfoEnabled();
    case LogLevel::error:
        return statsCategory().isCriticalEnabled();
    }
    return false;
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::error:
        return "error";
    }
    return "error";
}
