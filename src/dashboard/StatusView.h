#pragma once

#include "BatteryTime.h"
#include "BatteryTypes.h"
#include "CardSlot.h"
#include "DashboardSection.h"

#include <optional>
#include <utility>

class BatteryData;
class ChargeLimitProvider;

// The charge, the time, the power source and the charging state.
class StatusView : public DashboardSection {
    Q_OBJECT

public:
    // With a charge limit, the charging state says when the battery is held at it.
    explicit StatusView(BatteryData& data, const ChargeLimitProvider* chargeLimit = nullptr,
                        QWidget* parent = nullptr);

    QList<CardView*> cards() const override;

private:
    void refresh();

    BatteryData& data_;
    const ChargeLimitProvider* chargeLimit_;
    CardSlot<std::optional<qint64>> charge_;
    CardSlot<std::pair<BatteryChargingStatus, BatteryTime>> time_;
    CardSlot<PowerSource> powerSource_;
    CardSlot<std::pair<BatteryChargingStatus, std::optional<int>>> currently_;
};
