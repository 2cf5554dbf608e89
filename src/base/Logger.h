#pragma once

#include "LogSink.h"
#include "PellumExport.h"

#include <QtGlobal>

// The program's one logger: subsystem org.pellum.Pellum, category "stats". Messages are fixed
// texts with printf-style placeholders.
class PELLUM_EXPORT Logger {
public:
    static constexpr const char* SUBSYSTEM = "org.pellum.Pellum";
    static constexpr const char* CATEGORY = "stats";

    explicit Logger(LogSink& sink) : sink_(sink) {}

    static Logger& shared();

    void debug(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    void info(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    void error(const char* format, ...) const Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

private:
    void write(LogLevel level, const char* format, va_list arguments) const;

    LogSink& sink_;
};
