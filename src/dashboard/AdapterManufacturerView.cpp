/*
 * Makes the card for the adapter's manufacturer, with a symbol and size chosen from the name and
 * the text left to AdapterCardRule.
 */
#include "AdapterManufacturerView.h"

#include "AdapterCardRule.h"
#include "GenericTextView.h"
#include "SymbolImageView.h"

namespace {

// Matches anywhere in the name and in any case, so "APPLE" and "Apple Inc." both count. The symbol
// and its size both depend on this test and so change together.
bool isApple(const QString& name) {
    return name.contains(QLatin1String("Apple"), Qt::CaseInsensitive);
}

} // namespace

AdapterManufacturerView::AdapterManufacturerView(const std::optional<QString>& name,
                                                 PowerSource powerSource, QWidget* parent)
    : CardView(tr("Manufacturer"),
               AdapterCardRule::imageView(
                   // White on a dark card, as the maker's logo is usually shown; the card's text
                   // colour keeps it visible on a light one.
                   powerSource, CardColor::named(QStringLiteral("cardTextColor")),
                   [shown = name.value_or(QString())](const CardColor& color) {
                       // An absent name arrives here as an empty string and gets the general
                       // symbol at size 16.
                       return new SymbolImageView(symbolFor(shown), pointSizeFor(shown), color);
                   }),
               AdapterCardRule::textView(powerSource, AdapterCardRule::stateOf(name),
                                         [&name](const std::optional<CardColor>& color) {
                                             // The name is captured by reference, which works
                                             // because the rule calls the builder before it
                                             // returns; a builder kept for later would need a
                                             // copy.
                                             return new GenericTextView(*name, color);
                                         }),
               nullptr, parent) {}

QString AdapterManufacturerView::symbolFor(const QString& name) {
    return isApple(name) ? QStringLiteral("apple.logo") : QStringLiteral("person.text.rectangle");
}

double AdapterManufacturerView::pointSizeFor(const QString& name) {
    return isApple(name) ? 20 : 16;
}
