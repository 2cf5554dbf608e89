/*
 * Builds a card that puts the charging status into a symbol and a few words. The constructor
 * passes the status to two static functions, imageView() and textView(), which each return a new
 * widget for the card to take over.
 */
#include "CurrentlyView.h"

#include "GenericTextView.h"
#include "SymbolImageView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

namespace {

constexpr double SYMBOL_SIZE = 18;

} // namespace

CurrentlyView::CurrentlyView(BatteryChargingStatus chargingStatus, std::optional<int> heldAt,
                             QWidget* parent)
    : CardView(tr("Battery is"), imageView(chargingStatus), textView(chargingStatus, heldAt),
               nullptr, parent) {}

QWidget* CurrentlyView::imageView(BatteryChargingStatus chargeStatus) {
    const CardColor green = CardColor::named(QStringLiteral("greenIcon"));
    // The switch has no default, so a compiler can warn when a new status is not handled. unknown
    // breaks out to the return at the end, which also serves a value outside the enum.
    switch (chargeStatus) {
    case BatteryChargingStatus::charging:
        return new SymbolImageView(QStringLiteral("arrow.up"), SYMBOL_SIZE, green);
    case BatteryChargingStatus::discharging:
        return new SymbolImageView(QStringLiteral("arrow.down"), SYMBOL_SIZE,
                                   CardColor::named(QStringLiteral("redIcon")));
    case BatteryChargingStatus::charged:
    case BatteryChargingStatus::finishingCharge:
        return new SymbolImageView(QStringLiteral("arrow.up.to.line"), SYMBOL_SIZE, green);
    case BatteryChargingStatus::unknown:
        break;
    }
    return new UnknownImageView;
}

QWidget* CurrentlyView::textView(BatteryChargingStatus chargeStatus, std::optional<int> heldAt) {
    switch (chargeStatus) {
    case BatteryChargingStatus::charging:
        return new GenericTextView(tr("Charging"), std::nullopt);
    case BatteryChargingStatus::discharging:
        return new GenericTextView(tr("Discharging"), std::nullopt);
    case BatteryChargingStatus::charged:
        // The limit matters only in this state; the others ignore heldAt. With 80 the text reads
        // "Not charging (limit 80 %)": the second percent sign has no digit after it, so arg()
        // leaves it alone.
        if (heldAt) {
            return new GenericTextView(tr("Not charging (limit %1 %)").arg(*heldAt), std::nullopt);
        }
        return new GenericTextView(tr("Charged"), std::nullopt);
    case BatteryChargingStatus::finishingCharge:
        return new GenericTextView(tr("Finishing charge"), std::nullopt);
    case BatteryChargingStatus::unknown:
        break;
    }
    return new UnknownTextView;
}
