#pragma once

#include "SettingsMBIIconsView.h"

// The icons offered while fully charged: every glyph, the arrows up to a line, the bolts and the
// power outlets, all in one group.
class SettingsMBIChargedIconsView : public SettingsMBIIconsView {
    Q_OBJECT

public:
    SettingsMBIChargedIconsView(SettingsData& settings, BatteryData& battery,
                                QWidget* parent = nullptr);
};
