/*
 * Declares a card that takes its text once, at construction, and has no setter.
 */
#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

#include <optional>

// The last adapter's own description.
class AdapterNameView : public CardView {
    Q_OBJECT

public:
    AdapterNameView(const std::optional<QString>& name, PowerSource powerSource,
                    QWidget* parent = nullptr);
};
