/*
 * Hands the base picker the discharging status and two groups of icon rows; highlights, clicks and
 * focus moves all come from SettingsMBIIconsView.
 */
#include "SettingsMBIDischargingIconsView.h"

#include "SettingsMBIIconRange.h"

// The bool closing each group is its extraLeadingPadding: the first group's rows start 5 points
// in, the arrows' rows 5 + 10 = 15. The arrow rows follow Icon's declaration order, both ends
// included, so reordering that enum changes what they offer.
SettingsMBIDischargingIconsView::SettingsMBIDischargingIconsView(SettingsData& settings,
                                                                 BatteryData& battery,
                                                                 QWidget* parent)
    : SettingsMBIIconsView(BatteryChargingStatus::discharging,
                           {{tr("Dymanic icons"),
                             tr("Level changes according battery charge %"),
                             {{Icon::battery1V, Icon::battery1H, Icon::battery2V, Icon::battery2H},
                              {Icon::battery2VInverted, Icon::battery2HInverted,
                               Icon::battery2VBlack, Icon::battery2HBlack}},
                             false},
                            {tr("Static icons"),
                             tr("Do not change according battery charge %"),
                             {iconRange(Icon::arrowDownSquare, Icon::arrowshapeDownCircleFill),
                              iconRange(Icon::arrowshapeDown, Icon::arrowtriangleDownSquareFill)},
                             true}},
                           settings, battery, parent) {}
