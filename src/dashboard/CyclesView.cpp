/*
 * Builds the charge cycles card from two optional counts. Without a current count it shows the
 * unknown image and text, whatever the design count is. With only the current count it shows that
 * number, and with both it adds the design count to the text and a popover that explains cycles
 * and sums up the battery's own figures.
 */
#include "CyclesView.h"

#include "BaselineTextView.h"
#include "MoreInfoSummaryView.h"
#include "MoreInfoView.h"
#include "SymbolImageView.h"
#include "TextStyles.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

// The kernel publishes a battery's cycle count but never its design count: the count then shows
// alone, with nothing to explain it against.
CyclesView::CyclesView(std::optional<qint64> currentCycles, std::optional<qint64> designCycles,
                       QWidget* parent)
    : CardView(tr("Charge cycles"),
               currentCycles ? new SymbolImageView(QStringLiteral("arrow.clockwise"), 21,
                                                   CardColor::named(QStringLiteral("yellowIcon")))
                             : static_cast<QWidget*>(new UnknownImageView),
               currentCycles ? textView(*currentCycles, designCycles) : new UnknownTextView,
               currentCycles && designCycles ? moreInfoView(*currentCycles, *designCycles)
                                             : nullptr,
               parent) {}

QWidget* CyclesView::textView(qint64 currentCycles, std::optional<qint64> designCycles) {
    const QFont& small = TextStyles::dashboardFontSemibold9();
    QList<BaselineTextView::Run> runs{
        {QString::number(currentCycles), TextStyles::dashboardFontBold14(), 1}};
    // Counts of 312 and 1000 give the runs 312, / and 1000, with only the first in the large font;
    // without a design count the row is just 312.
    if (designCycles) {
        runs.append({QStringLiteral("/"), small, 2});
        runs.append({QString::number(*designCycles), small, 1});
    }
    return new BaselineTextView({BaselineTextView::Row{runs}}, 0, {5, 7}, std::nullopt);
}

QString CyclesView::text1() {
    // The asterisk pairs and the blank lines are part of the string being translated, so changing
    // them here also changes the key by which translations are found.
    return tr("When you use your laptop, its battery goes through **charge cycles**. A charge "
              "cycle happens when you use all of the battery’s power—but that doesn’t necessarily "
              "mean in a single charge.\n\nFor example, you could use half of your laptop's "
              "charge in one day, and then recharge it fully. If you did the same thing the next "
              "day, it would count as one charge cycle, not two. In this example, it might take "
              "several days to complete a cycle.");
}

QString CyclesView::text2(qint64 designCycles) {
    // One arg() call fills all three places, since it replaces each occurrence of the lowest
    // numbered marker.
    return tr("Your battery has a limited amount of %1 charge cycles before their performance is "
              "expected to diminish. This value is known as **design cycles**.\n\nOnce the cycle "
              "count %1 is reached, a replacement battery is recommended to maintain "
              "performance.\n\nYou can use your battery after it reaches %1 cycle count, but you "
              "might notice a reduction in your battery life.")
        .arg(designCycles);
}

QString CyclesView::summary(qint64 currentCycles, qint64 designCycles) {
    // Reaching the design count exactly is not yet exceeding it: 1000 of 1000 gets the second
    // wording, 1001 the first. The two sentences are kept whole, not pieced together, so that each
    // can be translated on its own.
    if (currentCycles > designCycles) {
        return tr("Your battery has gone through **%1 charge cycles**, exceeding the **%2 design "
                  "cycles**.")
            .arg(currentCycles)
            .arg(designCycles);
    }
    return tr("Your battery has gone through **%1 charge cycles**, of a total amount of **%2 "
              "design cycles**.")
        .arg(currentCycles)
        .arg(designCycles);
}

MoreInfoView* CyclesView::moreInfoView(qint64 currentCycles, qint64 designCycles) {
    // Created without a parent: the view goes through the constructor to CardView, which hands it
    // to the popover. The summary reuses the card's own symbol and colour, so a change to either
    // belongs in both places.
    auto* view = new MoreInfoView(400);
    view->addText(text1(), MoreInfoView::ALL_SIDES)
        .addDivider()
        .addText(text2(designCycles), MoreInfoView::OPEN_BELOW)
        .addSummary(new MoreInfoSummaryView(summary(currentCycles, designCycles),
                                            QStringLiteral("arrow.clockwise"),
                                            CardColor::named(QStringLiteral("yellowIcon"))))
        .finish();
    return view;
}
