/*
 * Makes the card that shows the adapter's voltage and current together. AdapterCardRule picks the
 * colours and the placeholder texts, and the local textView lays out the two numbers when both are
 * known. All of this runs while the base class's arguments are evaluated, before the card itself
 * exists.
 */
#include "AdapterDataView.h"

#include "AdapterCardRule.h"
#include "AdapterValueFormatter.h"
#include "BaselineTextView.h"
#include "SymbolImageView.h"
#include "TextStyles.h"

AdapterDataView::AdapterDataView(std::optional<float> voltage, std::optional<float> current,
                                 PowerSource powerSource, QWidget* parent)
    : CardView(tr("Volts & amps"),
               AdapterCardRule::imageView(powerSource, CardColor::named(QStringLiteral("blueIcon")),
                                          [](const CardColor& color) {
                                              return new SymbolImageView(QStringLiteral("waveform"),
                                                                         18, color);
                                          }),
               AdapterCardRule::textView(powerSource, AdapterCardRule::stateOf(voltage, current),
                                         [voltage, current](const std::optional<CardColor>& color) {
                                             // Both dereferences hold because the rule calls this
                                             // only for a present state, which needs both values
                                             // set and neither zero. No this is captured, so
                                             // textView has to stay static.
                                             return textView(*voltage, *current, color);
                                         }),
               nullptr, parent) {}

QWidget* AdapterDataView::textView(float voltage, float current,
                                   const std::optional<CardColor>& color) {
    const QFont& number = TextStyles::dashboardFontBold12();
    const QFont& unit = TextStyles::dashboardFontSemibold9();
    // For 20 V and 3.25 A the first row reads "20 volts" and the second "3.25 amps".
    return new BaselineTextView(
        {BaselineTextView::Row{
             {{AdapterValueFormatter::format(voltage), number, 1}, {tr("volts"), unit, 0}}, 3},
         BaselineTextView::Row{
             {{AdapterValueFormatter::format(current), number, 1}, {tr("amps"), unit, 0}}, 3}},
        -2, {5, 7}, color);
}
