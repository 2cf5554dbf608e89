/*
 * Fills a grid of four cards from the battery's data and, where there is one, its history. Each
 * slot is given a place and a function that makes its card from a value. One refresh hands all
 * four slots their current values, first in the constructor and then on each connected signal.
 */
#include "HealthView.h"

#include "BatteryData.h"
#include "BatteryHistory.h"
#include "CyclesView.h"
#include "HealthStatusView.h"
#include "LifespanView.h"
#include "MaxCapacityView.h"

HealthView::HealthView(BatteryData& data, BatteryHistory* history, QWidget* parent)
    : DashboardSection(parent)
    , data_(data)
    , history_(history)
    , maxCapacity_(*this, position(0, 0),
                   [](const std::pair<Count, QList<HealthMonth>>& capacity) {
                       return new MaxCapacityView(capacity.first, capacity.second);
                   })
    , cycles_(*this, position(0, 1),
              [](const std::pair<Count, Count>& counts) {
                  return new CyclesView(counts.first, counts.second);
              })
    , health_(*this, position(1, 0),
              [](const BatteryHealth& status) { return new HealthStatusView(status); })
    , lifespan_(*this, position(1, 1),
                [](const std::tuple<BatteryLifespan, Count, Count, Count>& inputs) {
                    const auto& [lifespan, cycles, design, capacity] = inputs;
                    return new LifespanView(lifespan, cycles, design, capacity);
                }) {
    // Runs in the body because it uses all four slots, which must be constructed first.
    refresh();
    if (history_ != nullptr) {
        connect(history_, &BatteryHistory::changed, this, &HealthView::refresh);
    }
    // The list compiles because these signals share one member function type; a signal with other
    // parameters needs its own connect().
    for (const auto signal : {&BatteryData::maxCapacityChanged, &BatteryData::chargeCyclesChanged,
                              &BatteryData::designCyclesChanged, &BatteryData::healthChanged}) {
        connect(&data_, signal, this, &HealthView::refresh);
    }
}

void HealthView::refresh() {
    maxCapacity_.show({data_.maxCapacity(), history_ != nullptr
                                                ? healthMonths(history_->healthSamples())
                                                : QList<HealthMonth>()});
    cycles_.show({data_.chargeCycles(), data_.designCycles()});
    health_.show(data_.health());
    // The order counts: the last three members have the same type, so swapped counts would compile
    // unnoticed.
    lifespan_.show(
        {data_.lifespan(), data_.chargeCycles(), data_.designCycles(), data_.maxCapacity()});
}

QList<CardView*> HealthView::cards() const {
    return {maxCapacity_.card(), cycles_.card(), health_.card(), lifespan_.card()};
}
