#pragma once

#include "ButtonState.h"
#include "DashboardMenuButton.h"
#include "MenuItemView.h"
#include "MenuRowGroup.h"

#include <QWidget>

class AppStatus;

// The dashboard's menu column: STATUS, HEALTH, POWER ADAPTER and HISTORY at the top, SETTINGS at
// the bottom. It keeps each entry's highlight; the selected section lives in AppStatus.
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
    AppStatus& status_;
    MenuRowGroup<DashboardMenuButton, MenuItemView> items_;
};
