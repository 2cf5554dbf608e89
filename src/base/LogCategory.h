#pragma once

#include "LogSink.h"

class QLoggingCategory;

// The subsystems whose lines the log tells apart. Each is a Qt logging category named
// "org.pellum.Pellum.<name>", whose rules decide which levels are written: debug is off unless
// QT_LOGGING_RULES turns it on, e.g. QT_LOGGING_RULES="org.pellum.Pellum.statusitem.debug=true".
enum class LogCategory {
    general,     // lines not yet given a subsystem of their own
    battery,     // the battery readers, the provider and the stored adapter details
    statusItem,  // the status item, its menu and its icon
    windows,     // the dashboard, the settings window and what they load
    preferences, // the preference files and the menu-bar settings
    updater,     // software updates
    desktop,     // the session, the desktop's appearance, autostart and the programs it starts
    history,     // the battery history's record
};

const QLoggingCategory& logCategory(LogCategory category);
const char* logLevelName(LogLevel level);
