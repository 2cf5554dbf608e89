#include "JournalLogSink.h"

#include "LogCategory.h"

#include <QLoggingCategory>
#include <sys/stat.h>

namespace {
// syslog's priorities, which the journal uses.
QByteArray priority(LogLevel level) {
    switch (level) {
    case LogLevel::debug:
        return "7";
    case LogLevel::info:
        return "6";
    case LogLevel::error:
        return "3";
    }
    return "3";
}
} // namespace

JournalLogSink::JournalLogSink(std::unique_ptr<JournalSink> journal,
                               std::unique_ptr<LogSink> fallback)
    : journal_(std::move(journal))
    , fallback_(std::move(fallback)) {}

void JournalLogSink::write(LogLevel level, const QString& message) {
    if (!logLevelEnabled(level)) {
        return;
    }
    const bool sent = journal_->send(
        {QByteArray("MESSAGE=") + message.toUtf8(), QByteArray("PRIORITY=") + priority(level),
         QByteArray("SYSLOG_IDENTIFIER=pellum"),
         QByteArray("QT_CATEGORY=") + statsLogCategory().categoryName()});
    if (!sent && fallback_) {
        fallback_->write(level, message);
    }
}

bool JournalLogSink::connectedTo(const QByteArray& journalStream, int descriptor) {
    const QList<QByteArray> parts = journalStream.split(':');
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
    return qulonglong(status.st_dev) == device && qulonglong(status.st_ino) == inode;
}
