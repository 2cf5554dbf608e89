#include "MenuBarText.h"

#include "TextStyles.h"

#include <QFontMetricsF>
#include <QPainter>

MenuBarText::MenuBarText(QString text, int pixelSize)
    : text_(std::move(text))
    , font_(TextStyles::systemFont(pixelSize, QFont::Normal)) {
    const QFontMetricsF metrics(font_);
    size_ = QSizeF(metrics.horizontalAdvance(text_), metrics.height());
}

void MenuBarText::draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const {
    painter.save();
    painter.setOpacity(painter.opacity() * OPACITY);
    painter.setFont(font_);
    painter.setPen(context.textColor);
    painter.drawText(origin + QPointF(0, QFontMetricsF(font_).ascent()), text_);
    painter.restore();
}
