/*
 * Passes each log line to the Qt logging call that matches its level, all in one category.
 */
#include "QtLogSink.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(statsCategory, "org.pellum.Pellum.stats", QtInfoMsg)
}

void QtLogSink::write(LogLevel level, const QString& message) {
    switch (level) {
    case LogLevel::debug:
        // The text is an argument to "%s", so a percent sign in it prints unchanged.
        qCDebug(statsCategory, "%s", qUtf8Printable(message));
        break;
    case LogLevel::info:
        qCInfo(statsCategory, "%s", qUtf8Printable(message));
        break;
    case LogLevel::error:
        qCCritical(statsCategory, "%s", qUtf8Printable(message));
        break;
    }
}
