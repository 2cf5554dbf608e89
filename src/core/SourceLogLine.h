#pragma once

#include "LogSink.h"

// A line that a reader logs about the operating-system source behind it. The source gives the
// text and the level, so that each platform names its own services ("UPower", "the power_supply
// class") and says which of their states are faults there.
struct SourceLogLine {
    LogLevel level;
    const char* text;
};
