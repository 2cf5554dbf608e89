#pragma once

#include "DashboardMenuButton.h"
#include "PellumExport.h"
#include "SettingsMenuButton.h"

#include <QObject>

// Which dashboard section and which settings page are shown. Not persisted: every run starts on
// the status section and the menu bar icon page.
class PELLUM_EXPORT AppStatus : public QObject {
    Q_OBJECT

public:
    explicit AppStatus(QObject* parent = nullptr) : QObject(parent) {}

    static AppStatus& shared();

    DashboardMenuButton dashboardItemSelected() const { return dashboardItemSelected_; }
    SettingsMenuButton settingsItemSelected() const { return settingsItemSelected_; }
    void setDashboardItemSelected(DashboardMenuButton value);
    void setSettingsItemSelected(SettingsMenuButton value);

Q_SIGNALS:
    void dashboardItemSelectedChanged();
    void settingsItemSelectedChanged();

private:
    DashboardMenuButton dashboardItemSelected_ = DashboardMenuButton::status;
    SettingsMenuButton settingsItemSelected_ = SettingsMenuButton::icon;
};
