#include "StandardErrorLogSink.h"

#include "LogCategory.h"

void StandardErrorLogSink::write(const LogEntry& entry) {
    // One write per line, so that lines from several threads do not interleave.
    const QByteArray line = QByteArray(entry.category) + ": " + logLevelName(entry.level) + ": " +
                            entry.message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stream_);
    std::fflush(stream_);
}
