#pragma once

#include "ButtonState.h"
#include "DashboardMenuButton.h"

#include <QWidget>
#include <map>

class AppStatus;
class MenuItemView;

// The dashboard's menu column: STATUS, HEALTH and POWER ADAPTER at the top, SETTINGS at the
// bottom. It keeps each entry's highlight; the selected section lives in AppStatus.
class MainMenuView : public QWidget {
    Q_OBJECT

public:
    static constexpr int WIDTH = 140;
    static constexpr int HEIGHT = 210;
    static constexpr int SPACING = 5;

    explicit MainMenuView(AppStatus& status, QWidget* parent = nullptr);

    // Every entry idle, then the selected section's entry selected: how the menu looks each time
    // the panel opens.
    void reset();

    ButtonState state(DashboardMenuButton button) const;
    MenuItemView* item(DashboardMenuButton button) const;

Q_SIGNALS:
    // The SETTINGS entry was tapped.
    void settingsTapped();

private:
    void hover(DashboardMenuButton button, bool inside);
    void tap(DashboardMenuButton button);
    void setState(DashboardMenuButton button, ButtonState state);

    AppStatus& status_;
    std::map<DashboardMenuButton, ButtonState> control_;
    std::map<DashboardMenuButton, MenuItemView*> items_;
};
