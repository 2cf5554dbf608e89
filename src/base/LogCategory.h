#pragma once

#include "LogSink.h"

class QLoggingCategory;

// The Qt logging category of the program's log lines, "org.pellum.Pellum.stats". Its rules
// decide which levels are written: debug is off unless QT_LOGGING_RULES turns it on, e.g.
// QT_LOGGING_RULES="org.pellum.Pellum.stats.debug=true".
const QLoggingCategory& statsLogCategory();
bool logLevelEnabled(LogLevel level);
const char* logLevelName(LogLevel level);
