#pragma once

#include "BatteryTypes.h"
#include "CardColor.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// How a stored adapter detail stands: never stored (or deleted for a new adapter), stored empty
// because the adapter did not report it, or stored.
enum class StoredValueState { absent, empty, present };

// The rule the four adapter cards share: the power source picks the colours, and the state of
// the stored value picks the text.
class AdapterCardRule {
public:
    using ImageBuilder = std::function<QWidget*(const CardColor&)>;
    // Given no colour while the adapter is connected (the card text colour) and the placeholder
    // colour while on battery.
    using ValueBuilder = std::function<QWidget*(const std::optional<CardColor>&)>;

    static StoredValueState stateOf(const std::optional<QString>& text);
    static StoredValueState stateOf(std::optional<qint64> amount);
    static StoredValueState stateOf(std::optional<float> voltage, std::optional<float> current);

    static QWidget* imageView(PowerSource powerSource, const CardColor& ownColor,
                              const ImageBuilder& build);
    static QWidget* textView(PowerSource powerSource, StoredValueState state,
                             const ValueBuilder& build);
};
