#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

// What the battery is doing: charging, discharging, charged or finishing its charge.
class CurrentlyView : public CardView {
    Q_OBJECT

public:
    explicit CurrentlyView(BatteryChargingStatus chargingStatus, QWidget* parent = nullptr);

    static QWidget* imageView(BatteryChargingStatus chargeStatus);
    static QWidget* textView(BatteryChargingStatus chargeStatus);
};
