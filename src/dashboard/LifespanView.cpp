/*
 * Presents the battery's lifespan as a card with an icon, a verdict of good or reduced, and a
 * longer explanation. The constructor picks the three parts and passes them to CardView; known
 * decides whether there is a verdict to give, and reduced which one. The explanation joins a
 * general text to a summary worded for the exact lifespan value.
 */
#include "LifespanView.h"

#include "GenericTextView.h"
#include "MoreInfoSummaryView.h"
#include "MoreInfoView.h"
#include "SymbolImageView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

// These arguments are evaluated before the CardView base exists, so the helpers called here may
// depend on nothing but their parameters. The casts to QWidget* give the branches of each
// conditional a common type, as the view classes differ.
LifespanView::LifespanView(BatteryLifespan lifespan, std::optional<qint64> currentCycles,
                           std::optional<qint64> designCycles, std::optional<qint64> maxCapacity,
                           QWidget* parent)
    : CardView(
          tr("Lifespan"),
          !known(lifespan, currentCycles, designCycles, maxCapacity)
              ? static_cast<QWidget*>(new UnknownImageView)
          : reduced(lifespan)
              ? new SymbolImageView(
                    QStringLiteral("checkmark.circle.trianglebadge.exclamationmark"), 17,
                    CardColor::named(QStringLiteral("redIcon")))
              : new SymbolImageView(QStringLiteral("checkmark.circle"), 18,
                                    CardColor::named(QStringLiteral("greenIcon"))),
          !known(lifespan, currentCycles, designCycles, maxCapacity)
              ? static_cast<QWidget*>(new UnknownTextView)
              : new GenericTextView(reduced(lifespan) ? tr("Reduced") : tr("Good"), std::nullopt),
          known(lifespan, currentCycles, designCycles, maxCapacity)
              ? moreInfoView(lifespan, *designCycles, *maxCapacity)
              : nullptr,
          parent) {}

bool LifespanView::known(BatteryLifespan lifespan, std::optional<qint64> currentCycles,
                         std::optional<qint64> designCycles, std::optional<qint64> maxCapacity) {
    // The current cycle count only has to be present: its value is not used here, as the
    // comparison with the design count is already contained in lifespan.
    return currentCycles && designCycles && maxCapacity && lifespan != BatteryLifespan::unknown;
}

bool LifespanView::reduced(BatteryLifespan lifespan) {
    // Capacity alone decides: reducedCycles, with its cycles used up but its capacity intact,
    // counts as good, and summary words it that way.
    return lifespan == BatteryLifespan::reducedMaxCap ||
           lifespan == BatteryLifespan::reducedMaxCapAndCycles;
}

QString LifespanView::text(qint64 designCycles) {
    // Only %1 is a placeholder; a percent sign not followed by a number, as in "80% of", is left
    // alone by arg.
    return tr("All rechargeable batteries are consumables and have a limited lifespan. Knowing how "
              "many charge cycles your battery has and how many are left can help you determine "
              "when a battery replacement is required.\n\nYour battery is designed to retain up to "
              "80% of its original charge capacity and up to %1 charge cycles.\n\nYou may see any "
              "of the following conditions:\n\n**Good**: Your battery maximum capacity is equal or "
              "above 80%.\n        \n**Reduced**: Your battery maximum capacity is below 80%.")
        .arg(designCycles);
}

// Takes the capacity first and the design cycles second, the reverse of moreInfoView. Both are
// qint64, so a swapped call would still compile.
QString LifespanView::summary(BatteryLifespan lifespan, qint64 maxCapacity, qint64 designCycles) {
    switch (lifespan) {
    case BatteryLifespan::good:
        return tr("As your maximum capacity is still %1% and you have done less than %2 charge "
                  "cycles, the lifespan of your battery is **good**.")
            .arg(maxCapacity)
            .arg(designCycles);
    case BatteryLifespan::reducedMaxCap:
        // arg fills the lowest number left, not the first in the sentence, so the capacity goes to
        // %1 although %2 stands before it: 75 and 1000 read "less than 1000 charge cycles" and "is
        // 75%". Translations may reorder the two freely.
        return tr("As you have done less than %2 charge cycles but your maximum capacity is %1% "
                  "(less than 80%), the lifespan of your battery is **reduced**. You may want to "
                  "consider replacing the battery.")
            .arg(maxCapacity)
            .arg(designCycles);
    case BatteryLifespan::reducedCycles:
        return tr("As your maximum capacity is still %1% and you have done more than %2 charge "
                  "cycles, the lifespan of your battery is still **good**.")
            .arg(maxCapacity)
            .arg(designCycles);
    case BatteryLifespan::reducedMaxCapAndCycles:
        return tr("As your maximum capacity is %1% (less than 80%) and you have done more than %2 "
                  "charge cycles, the lifespan of your battery is reduced. You may want to "
                  "consider replacing the battery.")
            .arg(maxCapacity)
            .arg(designCycles);
    // The constructor does not get here with unknown, since known turns it away first; a direct
    // call receives an empty string.
    case BatteryLifespan::unknown:
        break;
    }
    return {};
}

MoreInfoView* LifespanView::moreInfoView(BatteryLifespan lifespan, qint64 designCycles,
                                         qint64 maxCapacity) {
    // The same test as for the card's face, so the summary's icon and colour cannot contradict the
    // verdict.
    const bool isReduced = reduced(lifespan);
    auto* view = new MoreInfoView(400);
    view->addText(text(designCycles), MoreInfoView::OPEN_BELOW)
        .addSummary(new MoreInfoSummaryView(
            summary(lifespan, maxCapacity, designCycles),
            isReduced ? QStringLiteral("exclamationmark.triangle")
                      : QStringLiteral("checkmark.circle"),
            CardColor::named(isReduced ? QStringLiteral("redIcon") : QStringLiteral("greenIcon"))))
        .finish();
    return view;
}
