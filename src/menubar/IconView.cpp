/*
 * Turns an icon, a charge and a status into the one drawable that shows them. The constructor
 * calls build(), which asks lowChargeTint() for a fill colour and picks the class to draw with;
 * size() and draw() then pass on to that content. The content is not rebuilt later, so a new
 * charge or status needs a new IconView.
 */
#include "IconView.h"

#include "HorzBattery1View.h"
#include "HorzBattery1WithBoltView.h"
#include "HorzBattery2View.h"
#include "HorzBattery2WithBoltView.h"
#include "SymbolView.h"
#include "VertBattery1View.h"
#include "VertBattery2View.h"

// build() reads the other three members, so content_ must stay declared last: members are
// initialised in declaration order, whatever order is written here.
IconView::IconView(Icon icon, double charge, BatteryChargingStatus status)
    : icon_(icon)
    , charge_(charge)
    , status_(status)
    , content_(build()) {}

std::optional<QColor> IconView::lowChargeTint() const {
    // The limit itself counts as low: discharging at 10.0 gives red, at 10.5 no tint, and charging
    // at 5 no tint either.
    if (status_ == BatteryChargingStatus::discharging && charge_ <= LOW_CHARGE) {
        return LOW_CHARGE_RED;
    }
    return std::nullopt;
}

std::unique_ptr<Drawable> IconView::build() const {
    const std::optional<QColor> tint = lowChargeTint();
    // The border colour is left unset; only the inside takes the tint.
    const auto vert2 = [&](BatteryStyle style) {
        return std::make_unique<VertBattery2View>(charge_, style, VertBatt2BorderThickness::mid,
                                                  std::nullopt, tint);
    };
    const auto horz2 = [&](BatteryStyle style) {
        return std::make_unique<HorzBattery2View>(charge_, style, HorzBatt2BorderThickness::mid,
                                                  std::nullopt, tint);
    };
    switch (icon_) {
    case Icon::battery1V:
        return std::make_unique<VertBattery1View>(charge_, std::nullopt, tint);
    case Icon::battery1H:
        return std::make_unique<HorzBattery1View>(charge_, std::nullopt, tint);
    // Glyphs with a bolt accept no colours, so the tint is dropped for them even when it is set.
    case Icon::battery1HWithBolt:
        return std::make_unique<HorzBattery1WithBoltView>(charge_);
    case Icon::battery2V:
        return vert2(BatteryStyle::normal);
    case Icon::battery2H:
        return horz2(BatteryStyle::normal);
    case Icon::battery2HWithBolt:
        return std::make_unique<HorzBattery2WithBoltView>(charge_, BatteryStyle::normal);
    case Icon::battery2VInverted:
        return vert2(BatteryStyle::inverted);
    case Icon::battery2HInverted:
        return horz2(BatteryStyle::inverted);
    case Icon::battery2HInvertedWithBolt:
        return std::make_unique<HorzBattery2WithBoltView>(charge_, BatteryStyle::inverted);
    case Icon::battery2VBlack:
        return vert2(BatteryStyle::black);
    case Icon::battery2HBlack:
        return horz2(BatteryStyle::black);
    case Icon::battery2HBlackWithBolt:
        return std::make_unique<HorzBattery2WithBoltView>(charge_, BatteryStyle::black);
    // Symbols ignore charge and tint, and their raw value is the name to draw. A new battery glyph
    // without a case of its own would end up here too.
    default:
        return std::make_unique<SymbolView>(rawValue(icon_));
    }
}
