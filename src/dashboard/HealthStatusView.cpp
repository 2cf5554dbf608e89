/*
 * Turns one battery health value into the icon, text and popover of a card. All three are chosen
 * at construction, so a changed value needs a new card. The unknown value gets placeholders for
 * icon and text, and no popover.
 */
#include "HealthStatusView.h"

#include "GenericTextView.h"
#include "MoreInfoSummaryView.h"
#include "MoreInfoView.h"
#include "SymbolImageView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

// These helpers are static, so they can run here, before the base class they feed is constructed.
HealthStatusView::HealthStatusView(BatteryHealth status, QWidget* parent)
    : CardView(tr("Health"), imageView(status), textView(status),
               status == BatteryHealth::unknown ? nullptr : moreInfoView(status), parent) {}

QWidget* HealthStatusView::imageView(BatteryHealth status) {
    switch (status) {
    case BatteryHealth::normal:
        return new SymbolImageView(QStringLiteral("checkmark.circle"), 18,
                                   CardColor::named(QStringLiteral("greenIcon")));
    case BatteryHealth::service:
        return new SymbolImageView(QStringLiteral("checkmark.circle.trianglebadge.exclamationmark"),
                                   17, CardColor::named(QStringLiteral("redIcon")));
    case BatteryHealth::unknown:
        break;
    }
    // Reached for unknown. With no default label in the switch, the compiler can still warn when a
    // new health value is left without a case.
    return new UnknownImageView;
}

QWidget* HealthStatusView::textView(BatteryHealth status) {
    switch (status) {
    case BatteryHealth::normal:
        return new GenericTextView(tr("Normal"), std::nullopt);
    case BatteryHealth::service:
        return new GenericTextView(tr("Service recommended"), std::nullopt);
    case BatteryHealth::unknown:
        break;
    }
    return new UnknownTextView;
}

QString HealthStatusView::text() {
    return tr("You may see any of the following conditions:\n\n**Normal**: The battery is "
              "functioning normally.\n\n**Service recommended**: The battery is performing "
              "normally, but its ability to hold a charge is less than when it was new. You may "
              "want to consider replacing the battery.");
}

// Anything but service takes the normal wording and the green icon. That is why the constructor
// keeps unknown away from here: it would be told that its battery works correctly.
MoreInfoView* HealthStatusView::moreInfoView(BatteryHealth status) {
    const bool service = status == BatteryHealth::service;
    const QString summary =
        service ? tr("**Service is recommended** for your battery. Contact Apple Inc. or an Apple "
                     "Inc. Authorized Service Provider.")
                : tr("Your battery health is **normal** and it's working correctly.");
    auto* view = new MoreInfoView(300);
    view->addText(text(), MoreInfoView::OPEN_BELOW)
        .addSummary(new MoreInfoSummaryView(
            summary,
            service ? QStringLiteral("exclamationmark.triangle")
                    : QStringLiteral("checkmark.circle"),
            CardColor::named(service ? QStringLiteral("redIcon") : QStringLiteral("greenIcon"))))
        .finish();
    return view;
}
