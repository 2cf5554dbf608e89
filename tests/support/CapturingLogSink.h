#pragma once

#include "LogSink.h"
#include "Logger.h"

#include <QList>
#include <QMutex>
#include <QStringList>

// Keeps every line written to its logger, for tests to read back. Safe across threads.
class CapturingLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        QString message;
        friend bool operator==(const Line&, const Line&) = default;
    };

    CapturingLogSink() : logger_(*this) {}

    Logger& logger() { return logger_; }

    void write(LogLevel level, const QString& message) override;
    QList<Line> lines() const;
    // The messages only, in order.
    QStringList messages() const;
    int count(const QString& message) const;
    void clear();

private:
    mutable QMutex mutex_;
    QList<Line> lines_;
    Logger logger_;
};

char* toString(const CapturingLogSink::Line& line);
