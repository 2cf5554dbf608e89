#pragma once

#include "BatteryTypes.h"
#include "CardSlot.h"
#include "DashboardSection.h"

#include <optional>
#include <tuple>

class BatteryData;
class StoredData;

// The stored details of the last adapter: manufacturer, power, description, volts and amps,
// shown in colour while it is connected and greyed out while on battery.
class PowerAdapterView : public DashboardSection {
    Q_OBJECT

public:
    PowerAdapterView(BatteryData& data, StoredData& stored, QWidget* parent = nullptr);

    QList<CardView*> cards() const override;

private:
    using Text = std::optional<QString>;
    using Number = std::optional<float>;

    void refresh();

    BatteryData& data_;
    StoredData& stored_;
    CardSlot<std::pair<Text, PowerSource>> manufacturer_;
    CardSlot<std::pair<std::optional<qint64>, PowerSource>> watts_;
    CardSlot<std::pair<Text, PowerSource>> name_;
    CardSlot<std::tuple<Number, Number, PowerSource>> adapterData_;
};
