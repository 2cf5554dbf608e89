#pragma once

#include "LogSink.h"

#include <cstdio>

// Writes each log line to a stream (standard error), with its category and level in front:
// "org.pellum.Pellum.battery: info: No battery in the power_supply class".
class StandardErrorLogSink final : public LogSink {
public:
    explicit StandardErrorLogSink(std::FILE* stream = stderr) : stream_(stream) {}

    void write(const LogEntry& entry) override;

private:
    std::FILE* stream_;
};
