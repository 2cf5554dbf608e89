#pragma once

#include <QString>

enum class LogLevel { debug, info, error };

// Where the logger's lines end up. Implementations are called from any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, const QString& message) = 0;
};
