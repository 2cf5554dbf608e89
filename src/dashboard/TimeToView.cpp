/*
 * Shows a remaining time whose meaning depends on the charging status. One test, known, governs
 * title, image, text and popover alike, so they switch to their placeholders together. The popover
 * is kept for a charged or nearly charged battery, where the time is an estimate for running
 * unplugged.
 */
#include "TimeToView.h"

#include "BaselineTextView.h"
#include "MoreInfoView.h"
#include "SymbolImageView.h"
#include "TextStyles.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

namespace {

bool charged(BatteryChargingStatus status) {
    return status == BatteryChargingStatus::charged ||
           status == BatteryChargingStatus::finishingCharge;
}

} // namespace

TimeToView::TimeToView(BatteryChargingStatus chargeStatus, const BatteryTime& time, QWidget* parent)
    : CardView(
          titleFor(chargeStatus, time),
          known(chargeStatus, time)
              ? new SymbolImageView(QStringLiteral("clock"), 20,
                                    CardColor::named(QStringLiteral("yellowIcon")))
              : static_cast<QWidget*>(new UnknownImageView),
          known(chargeStatus, time) ? textView(*time.hours, *time.minutes) : new UnknownTextView,
          known(chargeStatus, time) && charged(chargeStatus) ? moreInfoView() : nullptr, parent) {}

bool TimeToView::known(BatteryChargingStatus chargeStatus, const BatteryTime& time) {
    // Tests presence, not value: 0 hours and 45 minutes is a known time and is shown as such,
    // while hours without minutes is not.
    return time.hours && time.minutes && chargeStatus != BatteryChargingStatus::unknown;
}

QString TimeToView::titleFor(BatteryChargingStatus chargeStatus, const BatteryTime& time) {
    if (!known(chargeStatus, time)) {
        return tr("Time");
    }
    switch (chargeStatus) {
    case BatteryChargingStatus::charging:
        return tr("Time to full");
    case BatteryChargingStatus::discharging:
        return tr("Time to empty");
    case BatteryChargingStatus::charged:
    case BatteryChargingStatus::finishingCharge:
        return tr("Time available");
    // Already ruled out by known above; listed so that the switch covers the enumerator, and it
    // ends in the same title as an unknown time.
    case BatteryChargingStatus::unknown:
        break;
    }
    return tr("Time");
}

QWidget* TimeToView::textView(qint64 hours, qint64 minutes) {
    const QFont& number = TextStyles::dashboardFontBold14();
    const QFont& unit = TextStyles::dashboardFontSemibold9();
    // Number and unit alternate within one row, numbers in the larger bold font. The minutes are
    // not padded, so 2 hours and 5 minutes reads "2 h 5 m".
    return new BaselineTextView({BaselineTextView::Row{{{QString::number(hours), number, 1},
                                                        {tr("h"), unit, 7},
                                                        {QString::number(minutes), number, 1},
                                                        {tr("m"), unit, 0}}}},
                                0, {5, 7}, std::nullopt);
}

QWidget* TimeToView::moreInfoView() {
    auto* view = new MoreInfoView(200);
    view->addText(
        tr("Time you can use your laptop approximately if the power adapter is unplugged."),
        MoreInfoView::ALL_SIDES, Qt::AlignHCenter);
    // Measured after the text is in, since the wrapped text sets the height at this width.
    view->finish();
    return view;
}
