/*
 * Reports and draws a symbol from the shared catalogue.
 */
#include "SymbolView.h"

#include "SymbolCatalogue.h"

#include <QPainter>

// The height alone decides the size, so views of equal height take equal room whichever symbol
// they name.
QSizeF SymbolView::size() const {
    return SymbolCatalogue::shared().sizeForHeight(height_);
}

void SymbolView::draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const {
    painter.save();
    painter.setOpacity(painter.opacity() * opacity_);
    SymbolCatalogue::shared().draw(painter, name_, QRectF(origin, size()), context.textColor);
    painter.restore();
}
