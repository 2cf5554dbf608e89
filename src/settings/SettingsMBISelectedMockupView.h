#pragma once

#include "BatteryTypes.h"

#include <QWidget>

class BatteryData;
class SettingsData;
class SettingsMBIMockupView;

// The preview of a section: the status item as it would look in the section's charging state
// with the ticked elements, on sample values, picked by the same rule as the status item's
// layout. It follows the ticks, the state's selected icon and the battery's charging status.
class SettingsMBISelectedMockupView : public QWidget {
    Q_OBJECT

public:
    SettingsMBISelectedMockupView(bool showIcon, bool showCharge, bool showTime,
                                  BatteryChargingStatus status, SettingsData& settings,
                                  BatteryData& battery, QWidget* parent = nullptr);

    bool showIcon() const { return showIcon_; }
    bool showCharge() const { return showCharge_; }
    bool showTime() const { return showTime_; }
    BatteryChargingStatus status() const { return status_; }
    void setTicks(bool showIcon, bool showCharge, bool showTime);

    // The preview shown now, one of the seven MockupWith…View.
    SettingsMBIMockupView* mockup() const { return mockup_; }

private:
    void rebuild();

    bool showIcon_;
    bool showCharge_;
    bool showTime_;
    BatteryChargingStatus status_;
    SettingsData& settings_;
    BatteryData& battery_;
    SettingsMBIMockupView* mockup_ = nullptr;
};
