/*
 * Sets a short text in at most two centred lines by searching downwards for the largest scale that
 * fits. The constructor, the resize handler and the painter all go through fit and layOut, so the
 * height reserved and the lines drawn come from the same calculation. The text sits on the bottom
 * padding.
 */
#include "GenericTextView.h"

#include "CardView.h"
#include "TextStyles.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr double SCALE_STEP = 0.05;

QFont textFont() {
    return CardTextCommonStyle::font(TextStyles::dashboardFontSemibold12());
}

} // namespace

GenericTextView::GenericTextView(QString text, std::optional<CardColor> color, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , color_(std::move(color)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The real width isn't known yet, so the card's side is assumed; resizeEvent corrects the
    // height later.
    setFixedHeight(static_cast<int>(std::ceil(fit(CardView::SIDE).height)) + BOTTOM_PADDING);
}

void GenericTextView::layOut(QTextLayout& layout, double lineWidth) const {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // Lines must be stacked by hand, since QTextLayout would otherwise leave them all at the
        // top.
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

GenericTextView::Fit GenericTextView::fit(double width) const {
    const double available = std::max(1.0, width - 2 * SIDE_PADDING);
    // The text is laid out at its own size in a proportionally wider line, then drawn scaled.
    for (double scale = 1.0; scale > MINIMUM_SCALE - SCALE_STEP / 2; scale -= SCALE_STEP) {
        // Repeated subtraction drifts, so the loop bound allows half a step below the minimum and
        // this clamp keeps the scale from going under it.
        const double clamped = std::max(scale, MINIMUM_SCALE);
        QTextLayout layout(text_, textFont());
        // At width 100 the padding leaves 90; at scale 0.5 the line is laid out 180 wide and
        // shrinks back to 90 when drawn.
        layOut(layout, available / clamped);
        bool fits = layout.lineCount() <= MAX_LINES;
        for (int i = 0; fits && i < layout.lineCount(); ++i) {
            // Word wrap doesn't break inside a word, so one long word can overflow even when the
            // line count is fine. The 0.01 absorbs rounding.
            fits = layout.lineAt(i).naturalTextWidth() <= available / clamped + 0.01;
        }
        // At the minimum scale the layout is accepted even if it doesn't fit.
        if (fits || clamped <= MINIMUM_SCALE) {
            const int lines = std::min(layout.lineCount(), MAX_LINES);
            // The bottom of the last visible line is in unscaled units, hence the multiplication
            // in the result.
            const double height = lines > 0 ? layout.lineAt(lines - 1).rect().bottom() : 0.0;
            return {clamped, lines, height * clamped};
        }
    }
    return {MINIMUM_SCALE, 0, 0};
}

void GenericTextView::resizeEvent(QResizeEvent*) {
    // Changing the height here causes another resize, but the width stays the same, so the next
    // pass computes the same height and it settles.
    setFixedHeight(static_cast<int>(std::ceil(fit(width()).height)) + BOTTOM_PADDING);
}

void GenericTextView::paintEvent(QPaintEvent*) {
    const Fit fitted = fit(width());
    QTextLayout layout(text_, textFont());
    const double available = std::max(1.0, width() - 2.0 * SIDE_PADDING);
    // Must use the same line width as fit, or the breaks would differ from those measured.
    layOut(layout, available / fitted.scale);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color().resolve());
    // Moves in widget units, so it has to come before the scaling; it puts the text's bottom edge
    // on the padding.
    painter.translate(SIDE_PADDING, height() - BOTTOM_PADDING - fitted.height);
    painter.scale(fitted.scale, fitted.scale);
    // Lines past the second are never drawn; the scale makes the text fit in two.
    for (int i = 0; i < std::min(layout.lineCount(), MAX_LINES); ++i) {
        layout.lineAt(i).draw(&painter, QPointF(0, 0));
    }
}
