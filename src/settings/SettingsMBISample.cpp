/*
 * Pairs a charging state with fixed sample figures; every case states its charge three times, as
 * the icon's number, the text and the caption, so a change to one, such as 78, must be made in all
 * three.
 */
#include "SettingsMBISample.h"

#include <QCoreApplication>

SettingsMBISample SettingsMBISample::of(BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return {37, QStringLiteral("37"), QStringLiteral("4:29"),
                QCoreApplication::translate("SettingsMBISample", "Preview 37% and 4:29 to empty")};
    case BatteryChargingStatus::charging:
        return {78, QStringLiteral("78"), QStringLiteral("0:52"),
                QCoreApplication::translate("SettingsMBISample", "Preview 78% and 0:52 to full")};
    default:
        return {100, QStringLiteral("100"), std::nullopt,
                QCoreApplication::translate("SettingsMBISample", "Preview 100% fully charged")};
    }
}
