/*
 * Shows four stored adapter details as cards in a grid of two by two. Each slot holds a function
 * that makes a card from its inputs, and refresh() hands the slots the current values. The stored
 * details and the power source arrive through separate signals, which all lead to that one method.
 */
#include "PowerAdapterView.h"

#include "AdapterDataView.h"
#include "AdapterManufacturerView.h"
#include "AdapterNameView.h"
#include "AdapterWattsView.h"
#include "BatteryData.h"
#include "StoredData.h"

PowerAdapterView::PowerAdapterView(BatteryData& data, StoredData& stored, QWidget* parent)
    : DashboardSection(parent)
    , data_(data)
    , stored_(stored)
    , manufacturer_(*this, position(0, 0),
                    [](const std::pair<Text, PowerSource>& inputs) {
                        return new AdapterManufacturerView(inputs.first, inputs.second);
                    })
    , watts_(*this, position(0, 1),
             [](const std::pair<std::optional<qint64>, PowerSource>& inputs) {
                 return new AdapterWattsView(inputs.first, inputs.second);
             })
    , name_(*this, position(1, 0),
            [](const std::pair<Text, PowerSource>& inputs) {
                return new AdapterNameView(inputs.first, inputs.second);
            })
    , adapterData_(*this, position(1, 1),
                   [](const std::tuple<Number, Number, PowerSource>& inputs) {
                       const auto& [voltage, current, source] = inputs;
                       return new AdapterDataView(voltage, current, source);
                   }) {
    // Fills the slots before connecting, since the signals report only later changes.
    refresh();
    connect(&data_, &BatteryData::powerSourceChanged, this, &PowerAdapterView::refresh);
    // Deleting the details notifies nobody; the current's notification on every sampling tick
    // brings the cards up to date after a deletion.
    for (const auto signal :
         {&StoredData::adapterNameStoredChanged, &StoredData::adapterManufacturerStoredChanged,
          &StoredData::adapterWattsStoredChanged, &StoredData::adapterVoltageStoredChanged,
          &StoredData::adapterCurrentStoredChanged}) {
        connect(&stored_, signal, this, &PowerAdapterView::refresh);
    }
}

// The power source is part of the inputs of all four cards, so plugging in or unplugging changes
// each of them even when the stored details stay the same. It is read once, so the four cards
// agree on it.
void PowerAdapterView::refresh() {
    const PowerSource source = data_.powerSource();
    manufacturer_.show({stored_.adapterManufacturerStored(), source});
    watts_.show({stored_.adapterWattsStored(), source});
    name_.show({stored_.adapterNameStored(), source});
    // Volts and amps share a card, so a change of either one concerns it.
    adapterData_.show({stored_.adapterVoltageStored(), stored_.adapterCurrentStored(), source});
}

// Row by row, in the order of the positions given in the constructor.
QList<CardView*> PowerAdapterView::cards() const {
    return {manufacturer_.card(), watts_.card(), name_.card(), adapterData_.card()};
}
