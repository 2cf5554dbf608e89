#pragma once

#include "SettingsMBIIconsView.h"

// The icons offered while charging: every glyph that follows the charge, then the arrows pointing
// up, the bolts and the power outlets.
class SettingsMBIChargingIconsView : public SettingsMBIIconsView {
    Q_OBJECT

public:
    SettingsMBIChargingIconsView(SettingsData& settings, BatteryData& battery,
                                 QWidget* parent = nullptr);
};
