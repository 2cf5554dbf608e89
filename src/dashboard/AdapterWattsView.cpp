/*
 * Makes the card for the adapter's power in watts. The amount's state decides whether
 * AdapterCardRule shows a placeholder text or calls back into the local textView for the number.
 */
#include "AdapterWattsView.h"

#include "AdapterCardRule.h"
#include "BaselineTextView.h"
#include "SymbolImageView.h"
#include "TextStyles.h"

AdapterWattsView::AdapterWattsView(std::optional<qint64> amount, PowerSource powerSource,
                                   QWidget* parent)
    : CardView(tr("Power"),
               AdapterCardRule::imageView(
                   powerSource, CardColor::named(QStringLiteral("yellowIcon")),
                   [](const CardColor& color) {
                       return new SymbolImageView(QStringLiteral("bolt.circle"), 19, color);
                   }),
               AdapterCardRule::textView(powerSource, AdapterCardRule::stateOf(amount),
                                         [amount](const std::optional<CardColor>& color) {
                                             // The amount is set and not zero here, since stateOf
                                             // reports nullopt as absent and 0 as empty.
                                             return textView(*amount, color);
                                         }),
               nullptr, parent) {}

// The amount is a whole number and needs no AdapterValueFormatter: 96 reads "96 watts".
// QString::number also leaves out group separators.
QWidget* AdapterWattsView::textView(qint64 amount, const std::optional<CardColor>& color) {
    return new BaselineTextView(
        {BaselineTextView::Row{{{QString::number(amount), TextStyles::dashboardFontBold14(), 2},
                                {tr("watts"), TextStyles::dashboardFontSemibold9(), 0}}}},
        0, {5, 8}, color);
}
