/*
 * Formats printf-style lines and passes them to a sink if the Qt category has their level turned
 * on. The shared loggers use one process-wide sink, picked on first use, and Qt's own messages can
 * join them there once forwardQtMessages() has installed the handler. The program's lines bypass
 * that handler and go straight to the sink.
 */
#include "Logger.h"

#include "JournalLogSink.h"
#include "StandardErrorLogSink.h"
#ifdef PELLUM_HAVE_SYSTEMD_JOURNAL
#include "SystemdJournalSink.h"
#endif

#include <QLoggingCategory>
#include <array>
#include <atomic>
#include <memory>
#include <unistd.h>

namespace {
// The journal when systemd connected standard error to it (a desktop session's services and
// autostarted programs, `systemd-cat`), standard error otherwise.
std::unique_ptr<LogSink> systemLogSink() {
#ifdef PELLUM_HAVE_SYSTEMD_JOURNAL
    if (JournalLogSink::connectedTo(qgetenv("JOURNAL_STREAM"), STDERR_FILENO) ||
        JournalLogSink::streamsToJournal(STDERR_FILENO)) {
        return std::make_unique<JournalLogSink>(std::make_unique<SystemdJournalSink>(),
                                                std::make_unique<StandardErrorLogSink>());
    }
#endif
    return std::make_unique<StandardErrorLogSink>();
}

LogSink& systemSink() {
    // Chosen once, in a thread-safe static initialisation; redirecting standard error later does
    // not change the choice.
    static const std::unique_ptr<LogSink> sink = systemLogSink();
    return *sink;
}

bool enabled(const QLoggingCategory& category, LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return category.isDebugEnabled();
    case LogLevel::info:
        return category.isInfoEnabled();
    case LogLevel::warning:
        return category.isWarningEnabled();
    case LogLevel::error:
    case LogLevel::fatal:
        // Fatal shares the critical switch, as QLoggingCategory has none for it.
        return category.isCriticalEnabled();
    }
    return true;
}

// Not owned, and atomic because Qt may call the handler from any thread; while it is null,
// forwarded messages are dropped.
std::atomic<LogSink*> qtMessageSink{nullptr};

// Qt's values do not follow severity (QtInfoMsg is 4, QtFatalMsg 3), so they are mapped by name
// and not cast.
LogLevel levelOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return LogLevel::debug;
    case QtInfoMsg:
        return LogLevel::info;
    case QtWarningMsg:
        return LogLevel::warning;
    case QtCriticalMsg:
        return LogLevel::error;
    case QtFatalMsg:
        return LogLevel::fatal;
    }
    return LogLevel::warning;
}

// Qt has applied its category's rules before it calls the handler.
void forwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (LogSink* sink = qtMessageSink.load()) {
        sink->write({levelOf(type), context.category ? context.category : "default", message});
    }
}
} // namespace

Logger::Logger(LogSink& sink, LogCategory category) : Logger(sink, logCategory(category)) {}

// Keeps references only: the sink and the category must outlive the logger.
Logger::Logger(LogSink& sink, const QLoggingCategory& category)
    : sink_(sink)
    , category_(category) {}

Logger& Logger::shared() {
    return shared(LogCategory::general);
}

Logger& Logger::shared(LogCategory category) {
    // In the order of LogCategory.
    static std::array<Logger, 8> loggers{
        Logger(systemSink(), LogCategory::general),     Logger(systemSink(), LogCategory::battery),
        Logger(systemSink(), LogCategory::statusItem),  Logger(systemSink(), LogCategory::windows),
        Logger(systemSink(), LogCategory::preferences), Logger(systemSink(), LogCategory::updater),
        Logger(systemSink(), LogCategory::desktop),     Logger(systemSink(), LogCategory::history)};
    // A new category needs its entry at the same index: battery is 1, so loggers[1] must carry
    // batteryCategory(). Builds that disable Q_ASSERT skip this check.
    Q_ASSERT(&loggers[size_t(category)].category() == &logCategory(category));
    return loggers[size_t(category)];
}

void Logger::forwardQtMessages() {
    forwardQtMessages(systemSink());
}

void Logger::forwardQtMessages(LogSink& sink) {
    // Set before the handler is installed, or a message arriving between the two calls would find
    // no sink.
    qtMessageSink.store(&sink);
    qInstallMessageHandler(&forwardQtMessage);
}

void Logger::write(LogLevel level, const char* format, va_list arguments) const {
    // Checked before formatting, so a line that is turned off costs no string building.
    if (!enabled(category_, level)) {
        return;
    }
    sink_.write({level, category_.categoryName(), QString::vasprintf(format, arguments)});
}

// C++ cannot pass "..." on to another function, so each variadic method starts its own va_list and
// gives that to write().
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

void Logger::warning(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::warning, format, arguments);
    va_end(arguments);
}

void Logger::error(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::error, format, arguments);
    va_end(arguments);
}

// With fatal this only writes the line; it does not end the process as qFatal() does.
void Logger::log(LogLevel level, const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    write(level, format, arguments);
    va_end(arguments);
}
