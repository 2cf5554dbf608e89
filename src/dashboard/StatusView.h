/*
 * Declares a dashboard section that keeps one slot per card and refills them from the battery
 * data.
 */
#pragma once

#include "BatteryTime.h"
#include "BatteryTypes.h"
#include "CardSlot.h"
#include "DashboardSection.h"

#include <optional>
#include <utility>

class BatteryData;

// The charge, the time, the power source and the charging state.
class StatusView : public DashboardSection {
    Q_OBJECT

public:
    explicit StatusView(BatteryData& data, QWidget* parent = nullptr);

    QList<CardView*> cards() const override;

private:
    void refresh();

    BatteryData& data_;
    // Each slot's type lists all that its card depends on; a value left out could change without
    // the card following.
    CardSlot<std::optional<qint64>> charge_;
    CardSlot<std::pair<BatteryChargingStatus, BatteryTime>> time_;
    CardSlot<PowerSource> powerSource_;
    CardSlot<BatteryChargingStatus> currently_;
};
