#include "StandardErrorLogSink.h"

#include "LogCategory.h"

#include <QLoggingCategory>

void StandardErrorLogSink::write(LogLevel level, const QString& message) {
    if (!logLevelEnabled(level)) {
        return;
    }
    // One write per line, so that lines from several threads do not interleave.
    const QByteArray line = QByteArray(statsLogCategory().categoryName()) + ": " +
                            logLevelName(level) + ": " + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stream_);
    std::fflush(stream_);
}
