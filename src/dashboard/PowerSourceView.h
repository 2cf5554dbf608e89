#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

// What the computer runs on: a full blue battery, or a blue bolt for the adapter.
class PowerSourceView : public CardView {
    Q_OBJECT

public:
    static constexpr double BATTERY_SCALE = 1.2;

    explicit PowerSourceView(PowerSource powerSource, QWidget* parent = nullptr);

    static QWidget* imageView(PowerSource powerSource);
    static QWidget* textView(PowerSource powerSource);
};
