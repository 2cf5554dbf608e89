#pragma once

#include "LogSink.h"

#include <cstdio>

// Writes each log line to a stream (standard error), with its category and level in front:
// "org.pellum.Pellum.stats: error: AppleSmartBattery service not found".
class StandardErrorLogSink final : public LogSink {
public:
    explicit StandardErrorLogSink(std::FILE* stream = stderr) : stream_(stream) {}

    void write(LogLevel level, const QString& message) override;

private:
    std::FILE* stream_;
};
