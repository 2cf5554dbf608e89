#pragma once

#include "BatteryTypes.h"
#include "CardSlot.h"
#include "DashboardSection.h"
#include "HealthMonths.h"

#include <optional>
#include <tuple>

class BatteryData;
class BatteryHistory;

// The maximum capacity (with its months, where the record has them), the charge cycles, the
// condition and the lifespan.
class HealthView : public DashboardSection {
    Q_OBJECT

public:
    explicit HealthView(BatteryData& data, BatteryHistory* history = nullptr,
                        QWidget* parent = nullptr);

    QList<CardView*> cards() const override;

private:
    using Count = std::optional<qint64>;

    void refresh();

    BatteryData& data_;
    BatteryHistory* history_;
    CardSlot<std::pair<Count, QList<HealthMonth>>> maxCapacity_;
    CardSlot<std::pair<Count, Count>> cycles_;
    CardSlot<BatteryHealth> health_;
    CardSlot<std::tuple<BatteryLifespan, Count, Count, Count>> lifespan_;
};
