#pragma once

#include "BatteryTypes.h"

#include <QWidget>

class BatteryData;
class SettingsData;
class SettingsMBIEmptyPopoverButtonView;
class SettingsMBIPopoverButtonView;

// The button that opens the icon picker of a charging state, showing the state's selected icon at
// its sample charge; an empty place of the same size while the icon is not shown.
class ChooseIconButtonView : public QWidget {
    Q_OBJECT

public:
    ChooseIconButtonView(bool showButton, BatteryChargingStatus chargingStatus,
                         SettingsData& settings, BatteryData& battery, QWidget* parent = nullptr);

    bool showButton() const { return showButton_; }
    void setShowButton(bool show);
    BatteryChargingStatus chargingStatus() const { return chargingStatus_; }

    // Null while the placeholder stands in.
    SettingsMBIPopoverButtonView* button() const { return button_; }
    // Null while the button is shown.
    SettingsMBIEmptyPopoverButtonView* placeholder() const { return placeholder_; }

private:
    void build();
    void refreshIcon();

    bool showButton_;
    BatteryChargingStatus chargingStatus_;
    SettingsData& settings_;
    BatteryData& battery_;
    SettingsMBIPopoverButtonView* button_ = nullptr;
    SettingsMBIEmptyPopoverButtonView* placeholder_ = nullptr;
};
