/*
 * Measures a line of text once, at construction, and draws it with its top left corner at the
 * given origin.
 */
#include "MenuBarText.h"

#include "MeasuredFont.h"
#include "MenuBarFonts.h"

#include <QPainter>

MenuBarText::MenuBarText(QString text, int pixelSize)
    : text_(std::move(text))
    , font_(&MenuBarFonts::text(pixelSize))
    , size_(font_->horizontalAdvance(text_), font_->metrics().height()) {}

const QFont& MenuBarText::font() const {
    return font_->font();
}

void MenuBarText::draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const {
    painter.save();
    painter.setOpacity(painter.opacity() * OPACITY);
    painter.setFont(font_->fontFor(text_));
    painter.setPen(context.textColor);
    // drawText puts the baseline at the given y, so the ascent is added to make origin the top.
    painter.drawText(origin + QPointF(0, font_->metrics().ascent()), text_);
    painter.restore();
}
