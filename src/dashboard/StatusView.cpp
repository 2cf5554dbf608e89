/*
 * Fills four card slots with the battery's current state. Each slot pairs a place in the section
 * with a function that makes a card from one input value, and refresh hands all four their values
 * again whenever the battery data or the charge limit signals a change.
 */
#include "StatusView.h"

#include "BatteryData.h"
#include "ChargeLimitProvider.h"
#include "ChargeNowView.h"
#include "CurrentlyView.h"
#include "PowerSourceView.h"
#include "TimeToView.h"

StatusView::StatusView(BatteryData& data, const ChargeLimitProvider* chargeLimit, QWidget* parent)
    : DashboardSection(parent)
    , data_(data)
    , chargeLimit_(chargeLimit)
    , charge_(*this, position(0, 0),
              [](const std::optional<qint64>& percent) { return new ChargeNowView(percent); })
    , time_(*this, position(0, 1),
            [](const std::pair<BatteryChargingStatus, BatteryTime>& inputs) {
                return new TimeToView(inputs.first, inputs.second);
            })
    , powerSource_(*this, position(1, 0),
                   [](const PowerSource& source) { return new PowerSourceView(source); })
    , currently_(*this, position(1, 1),
                 [](const std::pair<BatteryChargingStatus, std::optional<int>>& inputs) {
                     return new CurrentlyView(inputs.first, inputs.second);
                 }) {
    // Runs once directly, so the slots have their values before any signal arrives.
    refresh();
    // Each card compares what it shows, so a change rebuilds only the cards it concerns.
    for (const auto signal :
         {&BatteryData::chargeChanged, &BatteryData::chargingStatusChanged,
          &BatteryData::timeRemainingChanged, &BatteryData::powerSourceChanged}) {
        connect(&data_, signal, this, &StatusView::refresh);
    }
    if (chargeLimit_) {
        connect(chargeLimit_, &ChargeLimitProvider::changed, this, &StatusView::refresh);
    }
}

void StatusView::refresh() {
    charge_.show(data_.charge());
    time_.show({data_.chargingStatus(), data_.timeRemaining()});
    powerSource_.show(data_.powerSource());
    // Without a provider the held level is empty, the same type that heldAt() supplies. The
    // charging status goes to this slot and the time slot, so its change concerns both cards.
    currently_.show(
        {data_.chargingStatus(), chargeLimit_ ? chargeLimit_->heldAt() : std::optional<int>()});
}

QList<CardView*> StatusView::cards() const {
    return {charge_.card(), time_.card(), powerSource_.card(), currently_.card()};
}
