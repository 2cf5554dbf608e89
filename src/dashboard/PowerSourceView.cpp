/*
 * Turns the power source into a card with an image and a text, each chosen by its own static
 * function, and no popover. Both functions treat an unknown source alike, ending in a placeholder.
 */
#include "PowerSourceView.h"

#include "DrawableImageView.h"
#include "GenericTextView.h"
#include "HorzBattery2View.h"
#include "NamedColors.h"
#include "SymbolImageView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

PowerSourceView::PowerSourceView(PowerSource powerSource, QWidget* parent)
    : CardView(tr("Power source"), imageView(powerSource), textView(powerSource), nullptr, parent) {
}

QWidget* PowerSourceView::imageView(PowerSource powerSource) {
    switch (powerSource) {
    case PowerSource::battery:
        // The view receives a function that makes the drawing, and the colour is looked up inside
        // it, so each call uses the colour as it is then. The battery is drawn full whatever the
        // real charge, since it stands for the source and not the level.
        return new DrawableImageView(
            [] {
                const QColor blue = NamedColors::color(u"blueIcon");
                return std::make_unique<HorzBattery2View>(
                    100, BatteryStyle::black, HorzBatt2BorderThickness::min, blue, blue);
            },
            BATTERY_SCALE);
    case PowerSource::external:
        return new SymbolImageView(QStringLiteral("bolt.fill"), 18,
                                   CardColor::named(QStringLiteral("blueIcon")));
    case PowerSource::unknown:
        break;
    }
    // Reached for unknown, and also for a value outside the listed enumerators.
    return new UnknownImageView;
}

QWidget* PowerSourceView::textView(PowerSource powerSource) {
    switch (powerSource) {
    case PowerSource::battery:
        return new GenericTextView(tr("Battery"), std::nullopt);
    case PowerSource::external:
        return new GenericTextView(tr("AC Power"), std::nullopt);
    case PowerSource::unknown:
        break;
    }
    return new UnknownTextView;
}
