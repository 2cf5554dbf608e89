#pragma once

#include "SettingsMBIIconsView.h"

// The icons offered while discharging: the glyphs that follow the charge, without a bolt, then
// the arrows pointing down.
class SettingsMBIDischargingIconsView : public SettingsMBIIconsView {
    Q_OBJECT

public:
    SettingsMBIDischargingIconsView(SettingsData& settings, BatteryData& battery,
                                    QWidget* parent = nullptr);
};
