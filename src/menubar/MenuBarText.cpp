/*
 * Lays out and paints one line of text: the constructor measures it once, and draw reuses that
 * size to place the baseline.
 */
#include "MenuBarText.h"

#include "MeasuredFont.h"
#include "MenuBarFonts.h"

#include <QPainter>

MenuBarText::MenuBarText(QString text, int pixelSize)
    : text_(std::move(text))
    , font_(&MenuBarFonts::text(pixelSize))
    , size_(font_->horizontalAdvance(text_), pixelSize * LINE_HEIGHT) {}

const QFont& MenuBarText::font() const {
    return font_->font();
}

void MenuBarText::draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const {
    painter.save();
    // Multiplied into the painter's own opacity, so a caller's fading holds: 0.5 becomes 0.4375.
    painter.setOpacity(painter.opacity() * OPACITY);
    painter.setFont(font_->fontFor(text_));
    painter.setPen(context.textColor);
    // Digits stand on the baseline and reach the cap height.
    const qreal baseline = (size_.height() + font_->metrics().capHeight()) / 2;
    painter.drawText(origin + QPointF(0, baseline), text_);
    painter.restore();
}
