#pragma once

#include "PellumExport.h"

#include <QCoreApplication>

class Logger;
class PreferenceSuite;

// What the tray program does at start with a preference file it cannot use as it is, so that a
// program started at login never just fails to appear: the user is told on the desktop (a
// notification, where a server runs) as well as in the log.
class PELLUM_EXPORT PreferenceFileNotice {
    Q_DECLARE_TR_FUNCTIONS(PreferenceFileNotice)

public:
    // False when the file cannot be used at all, which ends the start; true otherwise, after
    // telling the user when the settings are kept in memory for want of a file.
    static bool admitAtStart(const PreferenceSuite& suite, Logger& logger);
};
