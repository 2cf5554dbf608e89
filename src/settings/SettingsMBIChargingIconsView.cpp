/*
 * Passes the charging status and two groups of icon ranges to its base class and does nothing
 * more. The battery ranges stand in the first group, while arrows, bolts and power outlets make up
 * the second.
 */
#include "SettingsMBIChargingIconsView.h"

#include "SettingsMBIIconRange.h"

// tr is static, so it can be called here, before the base class is constructed. The texts are
// translated once, at that moment, and a later change of language does not alter the strings
// passed on.
SettingsMBIChargingIconsView::SettingsMBIChargingIconsView(SettingsData& settings,
                                                           BatteryData& battery, QWidget* parent)
    : SettingsMBIIconsView(BatteryChargingStatus::charging,
                           {{tr("Dymanic icons"),
                             tr("Level changes according battery charge %"),
                             {iconRange(Icon::battery1V, Icon::battery2HWithBolt),
                              iconRange(Icon::battery2VInverted, Icon::battery2HBlackWithBolt)},
                             true},
                            {tr("Static icons"),
                             tr("Do not change according battery charge %"),
                             {iconRange(Icon::arrowUpSquare, Icon::arrowshapeUpCircleFill),
                              iconRange(Icon::arrowshapeUp, Icon::arrowtriangleUpSquareFill),
                              iconRange(Icon::bolt, Icon::boltSquareFill),
                              iconRange(Icon::poweroutletTypeA, Icon::poweroutletTypeGFill)},
                             true}},
                           settings, battery, parent) {}
