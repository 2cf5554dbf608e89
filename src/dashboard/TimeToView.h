#pragma once

#include "BatteryTime.h"
#include "BatteryTypes.h"
#include "CardView.h"

// The time to empty, to full, or available on a full battery.
class TimeToView : public CardView {
    Q_OBJECT

public:
    TimeToView(BatteryChargingStatus chargeStatus, const BatteryTime& time,
               QWidget* parent = nullptr);

    static QString titleFor(BatteryChargingStatus chargeStatus, const BatteryTime& time);
    // Hours and minutes, each a large number followed by a small letter.
    static QWidget* textView(qint64 hours, qint64 minutes);
    // The popover of a charged battery: how long it would last unplugged.
    static QWidget* moreInfoView();

private:
    static bool known(BatteryChargingStatus chargeStatus, const BatteryTime& time);
};
