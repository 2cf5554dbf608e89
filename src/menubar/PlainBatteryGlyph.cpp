/*
 * Draws a battery as a tinted outline image with a rounded bar over it. The outline's natural size
 * is the glyph's size, and the bar is placed against it by alignment and then shifted by the
 * offset. Each layer has its own opacity and falls back to the context's text colour when it was
 * given none.
 */
#include "PlainBatteryGlyph.h"

#include "TemplateImage.h"

#include <QPainter>
#include <QPainterPath>

PlainBatteryGlyph::PlainBatteryGlyph(double percent, Geometry geometry,
                                     std::optional<QColor> borderColor,
                                     std::optional<QColor> insideColor)
    : percent_(percent)
    , geometry_(std::move(geometry))
    , borderColor_(borderColor)
    , insideColor_(insideColor) {}

QSizeF PlainBatteryGlyph::size() const {
    return TemplateImage::naturalSize(geometry_.outlineImage).value_or(QSizeF());
}

// With an outline 20 high, a fill 6 high aligned to the bottom centre starts at y 14; an offset of
// -2 lifts it to 12, so it ends 2 above the outline's bottom.
QRectF PlainBatteryGlyph::fillRect() const {
    const QSizeF outer = size();
    const QSizeF fill = geometry_.fillSize;
    QPointF topLeft;
    switch (geometry_.alignment) {
    case Alignment::bottomCentre:
        topLeft = QPointF((outer.width() - fill.width()) / 2, outer.height() - fill.height());
        break;
    case Alignment::leadingCentre:
        topLeft = QPointF(0, (outer.height() - fill.height()) / 2);
        break;
    }
    return QRectF(topLeft + geometry_.fillOffset, fill);
}

void PlainBatteryGlyph::draw(QPainter& painter, const QPointF& origin,
                             const DrawContext& context) const {
    painter.save();
    painter.setOpacity(painter.opacity() * geometry_.opacities.outline);
    TemplateImage::draw(painter, geometry_.outlineImage, QRectF(origin, size()),
                        borderColor_.value_or(context.textColor), context.raster);
    painter.restore();

    const QRectF fill = fillRect().translated(origin);
    // At zero charge the fill has no extent and the outline stands alone.
    if (fill.width() <= 0 || fill.height() <= 0) {
        return;
    }
    painter.save();
    painter.setOpacity(painter.opacity() * geometry_.opacities.fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(insideColor_.value_or(context.textColor));
    // Half the shorter side caps the radius: a fill 6 by 1.2 gets 0.6, not 1.2.
    const double radius = std::min({FILL_CORNER_RADIUS, fill.width() / 2, fill.height() / 2});
    painter.drawRoundedRect(fill, radius, radius);
    painter.restore();
}
