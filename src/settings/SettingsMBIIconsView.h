#pragma once

#include "BatteryTypes.h"
#include "ButtonState.h"
#include "Icon.h"

#include <QWidget>
#include <map>
#include <optional>
#include <vector>

class BatteryData;
class SettingsData;
class SettingsMBIIconButtonView;

// An icon picker of the menu bar icon page: headed groups of icon buttons, each group a grid in
// a well. It holds each button's highlight; a click selects the icon for the picker's charging
// state in the settings at once. The three pickers differ only in what they offer.
class SettingsMBIIconsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int GRID_WIDTH = 230;
    static constexpr int GRID_SPACING = 5;
    static constexpr int GRID_PADDING = 5;
    static constexpr int GRID_EXTRA_LEADING_PADDING = 10;
    static constexpr int GAP_BELOW_FIRST_GRID = 10;

    struct Group {
        QString heading;
        QString note;
        std::vector<std::vector<Icon>> rows;
        // 10 more points before the first button of each row.
        bool extraLeadingPadding = true;
    };

    SettingsMBIIconsView(BatteryChargingStatus status, std::vector<Group> groups,
                         SettingsData& settings, BatteryData& battery, QWidget* parent = nullptr);

    BatteryChargingStatus status() const { return status_; }
    // Every icon the picker offers, group by group and row by row.
    std::vector<Icon> offeredIcons() const;
    SettingsMBIIconButtonView* button(Icon icon) const;

    // The picker's view of the buttons; empty until it first appears.
    const std::map<Icon, ButtonState>& iconButtons() const { return iconButtons_; }
    std::optional<ButtonState> state(Icon icon) const;
    // Every offered icon idle, then the state's selected icon selected: runs each time the picker
    // is shown.
    void appear();
    void hover(Icon icon, bool inside);
    void click(Icon icon);
    // Moves the keyboard focus to the neighbour of the icon in the direction of the arrow key.
    void moveFocus(Icon from, Qt::Key arrow);

    // The charging status of the battery now, with which the buttons draw their icons.
    BatteryChargingStatus liveChargingStatus() const;
    // True while the picker shows its states on the buttons (their checks follow the selection).
    bool isShowingStates() const { return showingStates_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Icon selectedIcon() const;
    void setState(Icon icon, ButtonState state);

    BatteryChargingStatus status_;
    SettingsData& settings_;
    BatteryData& battery_;
    std::map<Icon, ButtonState> iconButtons_;
    std::map<Icon, SettingsMBIIconButtonView*> buttons_;
    // The buttons as laid out: one line per row, the rows of every group one after another.
    std::vector<std::vector<Icon>> lines_;
    bool showingStates_ = false;
};
