/*
 * Stores log lines under a mutex, so threads may log while a test reads; lines() hands out a copy,
 * and messages() and count() work on that copy.
 */
#include "CapturingLogSink.h"

#include <QMutexLocker>
#include <QTest>

void CapturingLogSink::write(LogLevel level, const QString& message) {
    const QMutexLocker lock(&mutex_);
    lines_.append({level, message});
}

QList<CapturingLogSink::Line> CapturingLogSink::lines() const {
    const QMutexLocker lock(&mutex_);
    return lines_;
}

QStringList CapturingLogSink::messages() const {
    // Takes no lock here: lines() locks the non-recursive mutex itself.
    QStringList result;
    for (const Line& line : lines()) {
        result.append(line.message);
    }
    return result;
}

int CapturingLogSink::count(const QString& message) const {
    return int(messages().count(message));
}

void CapturingLogSink::clear() {
    const QMutexLocker lock(&mutex_);
    lines_.clear();
}

char* toString(const CapturingLogSink::Line& line) {
    // Indexed by the LogLevel value, so the order must follow the enum.
    static const char* const names[] = {"debug", "info", "error"};
    return QTest::toString(QString::fromLatin1(names[int(line.level)]) + QLatin1String(": ") +
                           line.message);
}
