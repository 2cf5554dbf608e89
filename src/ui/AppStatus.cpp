/*
 * Keeps one selection per process, created on first use. A setter stores before it signals, so
 * slots read the new value, and setting the current value again stays silent.
 */
#include "AppStatus.h"

AppStatus& AppStatus::shared() {
    static AppStatus status;
    return status;
}

void AppStatus::setDashboardItemSelected(DashboardMenuButton value) {
    if (value == dashboardItemSelected_) {
        return;
    }
    dashboardItemSelected_ = value;
    Q_EMIT dashboardItemSelectedChanged();
}

void AppStatus::setSettingsItemSelected(SettingsMenuButton value) {
    if (value == settingsItemSelected_) {
        return;
    }
    settingsItemSelected_ = value;
    Q_EMIT settingsItemSelectedChanged();
}
