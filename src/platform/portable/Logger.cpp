/*
 * Turns printf-style calls into one QString per message and passes it with its level to the sink,
 * the level functions sharing a single va_list writer.
 */
#include "Logger.h"

#include "QtLogSink.h"

#include <cstdarg>

Logger& Logger::shared() {
    // Built before the logger that is given it, and so destroyed after it.
    static QtLogSink sink;
    static Logger logger(sink);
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
