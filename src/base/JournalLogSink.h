#pragma once

#include "JournalSink.h"
#include "LogSink.h"

#include <QByteArray>
#include <memory>

// Writes the log lines to the systemd journal as entries of their own, with the line's priority
// (debug 7, info 6, warning 4, error 3, fatal 2), SYSLOG_IDENTIFIER "pellum" and the category
// as QT_CATEGORY, so that `journalctl --user -t pellum -p warning` shows exactly the warnings and
// errors and `journalctl --user QT_CATEGORY=org.pellum.Pellum.battery` one subsystem. A line the
// journal does not take (journald restarting) goes to the fallback instead, so that it is not
// lost.
class JournalLogSink final : public LogSink {
public:
    JournalLogSink(std::unique_ptr<JournalSink> journal, std::unique_ptr<LogSink> fallback);

    void write(const LogEntry& entry) override;

    // Whether a JOURNAL_STREAM value ("device:inode") names the file open on the descriptor: the
    // journal's own stream, when systemd started us with standard error connected to it.
    static bool connectedTo(const QByteArray& journalStream, int descriptor);
    // Whether the descriptor is a socket connected to the journal's stream socket, as
    // `systemd-cat` and session managers connect programs without setting JOURNAL_STREAM.
    static bool streamsToJournal(int descriptor);

private:
    std::unique_ptr<JournalSink> journal_;
    std::unique_ptr<LogSink> fallback_;
};
