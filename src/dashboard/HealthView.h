/*
 * Declares a dashboard section with one card slot per health figure, each slot typed by the full
 * set of values its card is built from.
 */
#pragma once

#include "BatteryTypes.h"
#include "CardSlot.h"
#include "DashboardSection.h"

#include <optional>
#include <tuple>

class BatteryData;

// The maximum capacity, the charge cycles, the condition and the lifespan.
class HealthView : public DashboardSection {
    Q_OBJECT

public:
    explicit HealthView(BatteryData& data, QWidget* parent = nullptr);

    QList<CardView*> cards() const override;

private:
    using Count = std::optional<qint64>;

    void refresh();

    // A reference, so the battery data must outlive the section.
    BatteryData& data_;
    CardSlot<Count> maxCapacity_;
    CardSlot<std::pair<Count, Count>> cycles_;
    CardSlot<BatteryHealth> health_;
    CardSlot<std::tuple<BatteryLifespan, Count, Count, Count>> lifespan_;
};
