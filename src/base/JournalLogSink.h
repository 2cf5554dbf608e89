#pragma once

#include "JournalSink.h"
#include "LogSink.h"

#include <QByteArray>
#include <memory>

// Writes the log lines to the systemd journal as entries of their own, with the line's priority
// (debug 7, info 6, error 3), SYSLOG_IDENTIFIER "pellum" and the category, so that
// `journalctl --user -t pellum -p err` shows exactly the errors. A line the journal does not take
// (journald restarting) goes to the fallback instead, so that it is not lost.
class JournalLogSink final : public LogSink {
public:
    JournalLogSink(std::unique_ptr<JournalSink> journal, std::unique_ptr<LogSink> fallback);

    void write(LogLevel level, const QString& message) override;

    // Whether a JOURNAL_STREAM value ("device:inode") names the file open on the descriptor: the
    // journal's own stream, when systemd started us with standard error connected to it.
    static bool connectedTo(const QByteArray& journalStream, int descriptor);

private:
    std::unique_ptr<JournalSink> journal_;
    std::unique_ptr<LogSink> fallback_;
};
