#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

#include <optional>

// What the battery is doing: charging, discharging, charged or finishing its charge.
class CurrentlyView : public CardView {
    Q_OBJECT

public:
    // heldAt: the charge limit that holds a charged battery, which the text then names.
    explicit CurrentlyView(BatteryChargingStatus chargingStatus,
                           std::optional<int> heldAt = std::nullopt, QWidget* parent = nullptr);

    static QWidget* imageView(BatteryChargingStatus chargeStatus);
    static QWidget* textView(BatteryChargingStatus chargeStatus,
                             std::optional<int> heldAt = std::nullopt);
};
