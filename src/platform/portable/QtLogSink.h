#pragma once

#include "LogSink.h"

// Hands the lines to Qt's message handler under the category "org.pellum.Pellum.stats", which
// writes them to standard error (the journal, when the desktop session started us under systemd).
// Debug lines are off unless QT_LOGGING_RULES turns them on, e.g.
// QT_LOGGING_RULES="org.pellum.Pellum.stats.debug=true".
class QtLogSink final : public LogSink {
public:
    void write(LogLevel level, const QString& message) override;
};
