/*
 * Declares a card that shows two measurements together and keeps neither as a member, so new
 * values need a new card.
 */
#pragma once

#include "BatteryTypes.h"
#include "CardColor.h"
#include "CardView.h"

#include <optional>

// The last adapter's voltage over its current.
class AdapterDataView : public CardView {
    Q_OBJECT

public:
    AdapterDataView(std::optional<float> voltage, std::optional<float> current,
                    PowerSource powerSource, QWidget* parent = nullptr);

    static QWidget* textView(float voltage, float current, const std::optional<CardColor>& color);
};
