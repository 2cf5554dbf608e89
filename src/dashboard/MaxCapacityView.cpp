/*
 * Assembles the maximum capacity card from an optional percentage and the recorded months. The
 * percentage alone decides between the gauge with its figure and the unknown placeholders, while
 * the popover depends on both inputs. The popover's builder is static, as its result is needed for
 * the base class constructor.
 */
#include "MaxCapacityView.h"

#include "BaselineTextView.h"
#include "CapacityOverTimeView.h"
#include "ChargeNowImageView.h"
#include "ChargeNowView.h"
#include "MoreInfoSummaryView.h"
#include "MoreInfoView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

#include <algorithm>

MaxCapacityView::MaxCapacityView(std::optional<qint64> percent, const QList<HealthMonth>& months,
                                 QWidget* parent)
    : CardView(
          tr("Max capacity"),
          percent ? static_cast<QWidget*>(new ChargeNowImageView(*percent)) : new UnknownImageView,
          percent ? static_cast<QWidget*>(ChargeNowView::textView(*percent)) : new UnknownTextView,
          moreInfoView(percent, months), parent) {}

QString MaxCapacityView::text() {
    return tr("As lithium-ion batteries chemically age, the amount of charge they can hold "
              "diminishes, resulting in shorter amounts of time before a device needs to be "
              "recharged.\n\nThis can be referred to as the battery’s **maximum capacity** — the "
              "measure of battery capacity relative to when it was new.");
}

QString MaxCapacityView::summary(qint64 percent) {
    return tr("Your battery has a **%1% maximum capacity**, meaning that it can retain %1% of "
              "charge compared to when it was new.")
        .arg(percent);
}

MoreInfoView* MaxCapacityView::moreInfoView(std::optional<qint64> percent,
                                            const QList<HealthMonth>& months) {
    // Months without a capacity do not count, so a list made up of such months is treated like an
    // empty one.
    const bool recorded = std::any_of(months.begin(), months.end(),
                                      [](const HealthMonth& month) { return month.maxCapacity; });
    if (!percent && !recorded) {
        return nullptr;
    }
    constexpr int WIDTH = 300;
    auto* view = new MoreInfoView(WIDTH);
    // The general text is there in each popover; chart and summary depend on their data. With no
    // percentage but one recorded month, the popover has text and chart but no summary.
    view->addText(text(), MoreInfoView::OPEN_BELOW);
    if (recorded) {
        view->addWidget(new CapacityOverTimeView(months, WIDTH));
    }
    if (percent) {
        view->addSummary(new MoreInfoSummaryView(summary(*percent), QStringLiteral("bolt.circle"),
                                                 CardColor::named(QStringLiteral("greenIcon"))));
    }
    // Comes last because it fixes the height from what has been added so far.
    view->finish();
    return view;
}
