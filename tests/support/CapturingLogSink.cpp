/*
 * Keeps log entries in a list guarded by a mutex and hands them back as copies. write() appends
 * under the lock, entries() copies the list under it, and lines(), messages() and count() work
 * from such a copy, so none of them holds the lock while it builds its result.
 */
#include "CapturingLogSink.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QTest>

namespace {
Q_LOGGING_CATEGORY(testCategory, "org.pellum.Pellum.test", QtDebugMsg)
} // namespace

// logger_ is handed this sink while the sink is still being constructed; mutex_ and entries_ are
// declared before it and so already exist.
CapturingLogSink::CapturingLogSink() : logger_(*this, testCategory()) {}

void CapturingLogSink::write(const LogEntry& entry) {
    const QMutexLocker lock(&mutex_);
    entries_.append({entry.level, entry.category, entry.message});
}

QList<CapturingLogSink::Line> CapturingLogSink::lines() const {
    QList<Line> result;
    for (const Entry& entry : entries()) {
        result.append({entry.level, entry.message});
    }
    return result;
}

QList<CapturingLogSink::Entry> CapturingLogSink::entries() const {
    // QMutex is not recursive, so a method that already holds the lock must not call entries().
    const QMutexLocker lock(&mutex_);
    return entries_;
}

QStringList CapturingLogSink::messages() const {
    QStringList result;
    for (const Entry& entry : entries()) {
        result.append(entry.message);
    }
    return result;
}

int CapturingLogSink::count(const QString& message) const {
    return int(messages().count(message));
}

void CapturingLogSink::clear() {
    const QMutexLocker lock(&mutex_);
    entries_.clear();
}

char* toString(const CapturingLogSink::Line& line) {
    return QTest::toString(QString::fromLatin1(logLevelName(line.level)) + QLatin1String(": ") +
                           line.message);
}

char* toString(const CapturingLogSink::Entry& entry) {
    return QTest::toString(QString::fromLatin1(entry.category) + QLatin1String(": ") +
                           QString::fromLatin1(logLevelName(entry.level)) + QLatin1String(": ") +
                           entry.message);
}
