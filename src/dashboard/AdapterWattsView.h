/*
 * Declares a card for one whole number, with a static text builder that can run before the card
 * itself exists.
 */
#pragma once

#include "BatteryTypes.h"
#include "CardColor.h"
#include "CardView.h"

#include <optional>

// The last adapter's power in watts.
class AdapterWattsView : public CardView {
    Q_OBJECT

public:
    AdapterWattsView(std::optional<qint64> amount, PowerSource powerSource,
                     QWidget* parent = nullptr);

    static QWidget* textView(qint64 amount, const std::optional<CardColor>& color);
};
