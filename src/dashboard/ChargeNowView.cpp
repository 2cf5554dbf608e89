/*
 * Builds a card from an optional percentage, putting the unknown image and text in place of the
 * gauge and number when there is none; it never has a popover.
 */
#include "ChargeNowView.h"

#include "BaselineTextView.h"
#include "ChargeNowImageView.h"
#include "TextStyles.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

ChargeNowView::ChargeNowView(std::optional<qint64> percent, QWidget* parent)
    : CardView(tr("Charge now"),
               percent ? static_cast<QWidget*>(new ChargeNowImageView(*percent))
                       : new UnknownImageView,
               percent ? static_cast<QWidget*>(textView(*percent)) : new UnknownTextView, nullptr,
               parent) {}

// Static, so the constructor can call it while the CardView base is still being built.
BaselineTextView* ChargeNowView::textView(qint64 percent) {
    using TS = BaselineTextView;
    return new BaselineTextView(
        {TS::Row{{{QString::number(percent), TextStyles::dashboardFontBold14(), 1},
                  {QStringLiteral("%"), TextStyles::dashboardFontSemibold9(), 0}}}},
        0, {5, 7}, std::nullopt);
}
