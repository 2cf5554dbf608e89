/*
 * Adds no behaviour of its own: it passes the charged status and a single group of five icon
 * ranges to its base class.
 */
#include "SettingsMBIChargedIconsView.h"

#include "SettingsMBIIconRange.h"

// The two battery ranges also appear in SettingsMBIChargingIconsView, there in a group whose hint
// says that the level changes. A range added or altered here does not reach that list by itself.
SettingsMBIChargedIconsView::SettingsMBIChargedIconsView(SettingsData& settings,
                                                         BatteryData& battery, QWidget* parent)
    : SettingsMBIIconsView(BatteryChargingStatus::charged,
                           {{tr("Static icons"),
                             tr("Do not change while battery is fully charged"),
                             {iconRange(Icon::battery1V, Icon::battery2HWithBolt),
                              iconRange(Icon::battery2VInverted, Icon::battery2HBlackWithBolt),
                              iconRange(Icon::arrowUpToLineCircle, Icon::arrowUpToLineSquareFill),
                              iconRange(Icon::bolt, Icon::boltSquareFill),
                              iconRange(Icon::poweroutletTypeA, Icon::poweroutletTypeGFill)},
                             true}},
                           settings, battery, parent) {}
