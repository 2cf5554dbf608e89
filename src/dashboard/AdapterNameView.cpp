/*
 * Makes the card for the adapter's description, leaving colours and placeholder texts to
 * AdapterCardRule.
 */
#include "AdapterNameView.h"

#include "AdapterCardRule.h"
#include "GenericTextView.h"
#include "SymbolImageView.h"

AdapterNameView::AdapterNameView(const std::optional<QString>& name, PowerSource powerSource,
                                 QWidget* parent)
    : CardView(tr("Description"),
               AdapterCardRule::imageView(
                   powerSource, CardColor::named(QStringLiteral("greenIcon")),
                   [](const CardColor& color) {
                       return new SymbolImageView(QStringLiteral("text.bubble"), 18, color);
                   }),
               AdapterCardRule::textView(powerSource, AdapterCardRule::stateOf(name),
                                         [&name](const std::optional<CardColor>& color) {
                                             // Reached only for a name that is set and not empty.
                                             // The reference to it stays valid because the builder
                                             // runs within the constructor call.
                                             return new GenericTextView(*name, color);
                                         }),
               nullptr, parent) {}
