#pragma once

#include "LogCategory.h"
#include "LogSink.h"
#include "PellumExport.h"

#include <QtGlobal>
#include <cstdarg>

class QLoggingCategory;

// Writes the program's log lines, each in the logging category of the subsystem that writes it,
// to a sink: the systemd journal when the session connected standard error to it, standard error
// otherwise. Messages are fixed texts with printf-style placeholders. Lines of a level that the
// category's rules turn off are dropped here.
class PELLUM_EXPORT Logger {
public:
    static constexpr const char* SUBSYSTEM = "org.pellum.Pellum";

    explicit Logger(LogSink& sink, LogCategory category = LogCategory::general);
    Logger(LogSink& sink, const QLoggingCategory& category);

    // The process-wide logger of a subsystem; shared() is the general one.
    static Logger& shared();
    static Logger& shared(LogCategory category);

    // Sends Qt's own messages (qWarning, and Qt's categories such as "qt.qpa.xcb") to the
    // shared loggers' sink, or to the given one, in the same form as the program's lines.
    static void forwardQtMessages();
    static void forwardQtMessages(LogSink& sink);

    const QLoggingCategory& category() const { return category_; }

    void debug(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    void info(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    void warning(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    void error(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    // At a level chosen at run time (a line whose level depends on the platform, say).
    void log(LogLevel level, const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);

private:
    void write(LogLevel level, const char* format, va_list arguments) const;

    LogSink& sink_;
    const QLoggingCategory& category_;
};
