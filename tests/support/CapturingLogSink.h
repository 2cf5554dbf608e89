#pragma once

#include "LogSink.h"
#include "Logger.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>

// Keeps every line written to it, for tests to read back. Safe across threads. Its logger()
// writes in a category of its own, "org.pellum.Pellum.test", with every level on.
class CapturingLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        QString message;
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Entry {
        LogLevel level;
        QByteArray category;
        QString message;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    CapturingLogSink();

    Logger& logger() { return logger_; }

    void write(const LogEntry& entry) override;
    QList<Line> lines() const;
    // With their categories.
    QList<Entry> entries() const;
    // The messages only, in order.
    QStringList messages() const;
    int count(const QString& message) const;
    void clear();

private:
    mutable QMutex mutex_;
    QList<Entry> entries_;
    Logger logger_;
};

char* toString(const CapturingLogSink::Line& line);
char* toString(const CapturingLogSink::Entry& entry);
