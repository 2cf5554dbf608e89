/*
 * Builds the icon and the text widget of an adapter card from the power source and the state of
 * the stored value. A card first reduces its value with a stateOf overload, then passes the state
 * on with a builder for its own widget. textView runs that builder only for a present value, which
 * is why the cards' builders dereference their optionals unchecked.
 */
#include "AdapterCardRule.h"

#include "GenericTextView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

#include <QCoreApplication>

namespace {

const CardColor UNKNOWN = CardColor::named(QStringLiteral("unknownColor"));

} // namespace

StoredValueState AdapterCardRule::stateOf(const std::optional<QString>& text) {
    if (!text) {
        return StoredValueState::absent;
    }
    return text->isEmpty() ? StoredValueState::empty : StoredValueState::present;
}

StoredValueState AdapterCardRule::stateOf(std::optional<qint64> amount) {
    if (!amount) {
        return StoredValueState::absent;
    }
    // Zero watts counts as not reported, so the card says "Not available" instead of showing 0.
    return *amount == 0 ? StoredValueState::empty : StoredValueState::present;
}

StoredValueState AdapterCardRule::stateOf(std::optional<float> voltage,
                                          std::optional<float> current) {
    // The pair stands or falls together: 20 V without a current is absent, and 20 V with 0 A is
    // empty.
    if (!voltage || !current) {
        return StoredValueState::absent;
    }
    // Negative zero compares equal to zero.
    return *voltage == 0 || *current == 0 ? StoredValueState::empty : StoredValueState::present;
}

QWidget* AdapterCardRule::imageView(PowerSource powerSource, const CardColor& ownColor,
                                    const ImageBuilder& build) {
    switch (powerSource) {
    case PowerSource::external:
        return build(ownColor);
    case PowerSource::battery:
        // On battery the card keeps its own symbol and loses only its colour.
        return build(UNKNOWN);
    case PowerSource::unknown:
        break;
    }
    return new UnknownImageView;
}

QWidget* AdapterCardRule::textView(PowerSource powerSource, StoredValueState state,
                                   const ValueBuilder& build) {
    // Tested before the state, so that even a present value stays hidden while the source is
    // unknown.
    if (powerSource == PowerSource::unknown) {
        return new UnknownTextView;
    }
    const bool connected = powerSource == PowerSource::external;
    switch (state) {
    case StoredValueState::absent:
        // The same missing value reads differently by source: while connected it is treated as
        // still to come, on battery as having no adapter behind it.
        return connected
                   ? new GenericTextView(
                         QCoreApplication::translate("AdapterCardRule", "Getting info..."), UNKNOWN)
                   : new GenericTextView(
                         QCoreApplication::translate("AdapterCardRule", "Not connected"), UNKNOWN);
    case StoredValueState::empty:
        return new GenericTextView(QCoreApplication::translate("AdapterCardRule", "Not available"),
                                   connected ? std::nullopt : std::optional(UNKNOWN));
    case StoredValueState::present:
        break;
    }
    // On battery a stored value still appears, in the placeholder colour.
    return build(connected ? std::nullopt : std::optional(UNKNOWN));
}
