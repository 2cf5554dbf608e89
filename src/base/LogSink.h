#pragma once

#include <QString>

// syslog's order, most verbose first. fatal is Qt's own qFatal(), which ends the process.
enum class LogLevel { debug, info, warning, error, fatal };

// One line of the log: its level, the name of its logging category ("org.pellum.Pellum.battery",
// or Qt's own such as "qt.qpa.xcb") and its text.
struct LogEntry {
    LogLevel level;
    const char* category;
    QString message;
};

// Where the log's lines end up. Implementations are called from any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogEntry& entry) = 0;
};
