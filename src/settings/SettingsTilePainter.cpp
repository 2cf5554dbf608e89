#include "SettingsTilePainter.h"

#include "SymbolCatalogue.h"
#include "SymbolImageView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QRectF symbolRect(const QRectF& square) {
    const double side = SymbolImageView::sideFor(SettingsTilePainter::SYMBOL_POINT_SIZE);
    return {square.center().x() - side / 2, square.center().y() - side / 2, side, side};
}

// The symbol drawn at no less than twice the pixels of its size, and more where the painter
// scales it up, so that it stays sharp in a grown tile and in pictures taken at twice the size.
void drawSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    const qreal device = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform transform = painter.worldTransform();
    const qreal scale = std::max(std::abs(transform.m11()), std::abs(transform.m22()));
    const qreal ratio = std::max<qreal>(2.0, device) * std::max<qreal>(1.0, scale);
    const QImage symbol = SymbolCatalogue::shared().image(name, rect.size(), color, ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, symbol);
    painter.restore();
}

// A shadow of radius 1: the shape at full shadow strength, with a half-strength rim a little
// outside it that softens the edge.
void paintShadow(QPainter& painter, const QPainterPath& shape) {
    painter.save();
    painter.translate(SettingsTilePainter::SHADOW_OFFSET, SettingsTilePainter::SHADOW_OFFSET);
    const QColor shadow = withOpacity(Qt::black, SettingsTilePainter::SHADOW_OPACITY);
    painter.setPen(QPen(withOpacity(Qt::black, SettingsTilePainter::SHADOW_OPACITY / 2), 1.0));
    painter.setBrush(shadow);
    painter.drawPath(shape);
    painter.restore();
}

} // namespace

void SettingsTilePainter::paint(QPainter& painter, const QRectF& square, const QString& symbol,
                                const QColor& color, Fill fill, Shadow shadow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(square, CORNER_RADIUS, CORNER_RADIUS);
    paintShadow(painter, tile);
    if (fill == Fill::gradient) {
        QLinearGradient gradient(square.topLeft(), square.bottomLeft());
        gradient.setColorAt(0, withOpacity(color, GRADIENT_TOP_OPACITY));
        gradient.setColorAt(1, withOpacity(color, GRADIENT_BOTTOM_OPACITY));
        painter.fillPath(tile, gradient);
    } else {
        painter.fillPath(tile, color);
    }
    if (shadow == Shadow::squareAndSymbol) {
        drawSymbol(painter, symbol, symbolRect(square).translated(SHADOW_OFFSET, SHADOW_OFFSET),
                   withOpacity(Qt::black, SHADOW_OPACITY));
    }
    drawSymbol(painter, symbol, symbolRect(square), Qt::white);
    painter.restore();
}
