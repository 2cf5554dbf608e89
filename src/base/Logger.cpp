#include "Logger.h"

#include "JournalLogSink.h"
#include "StandardErrorLogSink.h"
#ifdef PELLUM_HAVE_SYSTEMD_JOURNAL
#include "SystemdJournalSink.h"
#endif

#include <cstdarg>
#include <memory>
#include <unistd.h>

namespace {
// The journal when systemd connected standard error to it (a desktop session's services and
// autostarted programs), standard error otherwise.
std::unique_ptr<LogSink> systemLogSink() {
#ifdef PELLUM_HAVE_SYSTEMD_JOURNAL
    if (JournalLogSink::connectedTo(qgetenv("JOURNAL_STREAM"), STDERR_FILENO)) {
        return std::make_unique<JournalLogSink>(std::make_unique<SystemdJournalSink>(),
                                                std::make_unique<StandardErrorLogSink>());
    }
#endif
    return std::make_unique<StandardErrorLogSink>();
}
} // namespace

Logger& Logger::shared() {
    static const std::unique_ptr<LogSink> sink = systemLogSink();
    static Logger logger(*sink);
    return logger;
}

void Logger::write(LogLevel level, const char* format, va_list arguments) const {
    sink_.write(level, QString::vasprintf(format, arguments));
}

void Logger::debug(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::debug, format, arguments);
    va_end(arguments);
}

void Logger::info(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::info, format, arguments);
    va_end(arguments);
}

void Logger::error(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::error, format, arguments);
    va_end(arguments);
}
