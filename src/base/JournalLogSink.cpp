/*
 * Turns each log line into one journal entry and hands it to the fallback sink when sending fails.
 * Two static checks, which need no sink object, tell whether a descriptor leads to the journal:
 * one compares device and inode, the other the socket's peer address. Both answer false when the
 * descriptor cannot be queried.
 */
#include "JournalLogSink.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {
// syslog's priorities, which the journal uses.
QByteArray priority(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return "7";
    case LogLevel::info:
        return "6";
    case LogLevel::warning:
        return "4";
    case LogLevel::error:
        return "3";
    case LogLevel::fatal:
        return "2";
    }
    return "3";
}

constexpr char JOURNAL_STREAM_SOCKET[] = "/run/systemd/journal/stdout";
} // namespace

JournalLogSink::JournalLogSink(std::unique_ptr<JournalSink> journal,
                               std::unique_ptr<LogSink> fallback)
    : journal_(std::move(journal))
    , fallback_(std::move(fallback)) {}

void JournalLogSink::write(const LogEntry& entry) {
    const bool sent = journal_->send({QByteArray("MESSAGE=") + entry.message.toUtf8(),
                                      QByteArray("PRIORITY=") + priority(entry.level),
                                      QByteArray("SYSLOG_IDENTIFIER=pellum"),
                                      QByteArray("QT_CATEGORY=") + entry.category});
    // The fallback may be null; the line is then dropped.
    if (!sent && fallback_) {
        fallback_->write(entry);
    }
}

bool JournalLogSink::connectedTo(const QByteArray& journalStream, int descriptor) {
    const QList<QByteArray> parts = journalStream.split(':');
    // An empty value splits into one part and ends here.
    if (parts.size() != 2) {
        return false;
    }
    bool deviceParsed = false;
    bool inodeParsed = false;
    const qulonglong device = parts[0].toULongLong(&deviceParsed);
    const qulonglong inode = parts[1].toULongLong(&inodeParsed);
    struct stat status {};
    if (!deviceParsed || !inodeParsed || ::fstat(descriptor, &status) != 0) {
        return false;
    }
    // The variable is inherited even by a process whose output has been redirected since, so its
    // presence alone proves nothing.
    return qulonglong(status.st_dev) == device && qulonglong(status.st_ino) == inode;
}

bool JournalLogSink::streamsToJournal(int descriptor) {
    sockaddr_un peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
        peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path)) {
        return false;
    }
    // sun_path need not end in a NUL, so the search stops at the length the kernel reported.
    const size_t pathLength = ::strnlen(peer.sun_path, length - offsetof(sockaddr_un, sun_path));
    return pathLength == sizeof JOURNAL_STREAM_SOCKET - 1 &&
           std::memcmp(peer.sun_path, JOURNAL_STREAM_SOCKET, pathLength) == 0;
}
