/*
 * Paints a drawable into a transparent image at the given ratio, measuring it first so the image
 * is just large enough.
 */
#include "MenuBarContentImage.h"

#include "TemplateImage.h"

#include <QPainter>
#include <cmath>

QImage MenuBarContentImage::render(const Drawable& content, qreal devicePixelRatio,
                                   const QColor& textColor, std::optional<double> height) {
    const QSizeF natural = content.size();
    // Both sides round up, so nothing is cut: 41.2 by 15 points with a height of 22 gives 42 by
    // 22, drawn 3.5 points down.
    const QSizeF size(std::ceil(natural.width()),
                      std::ceil(std::max(natural.height(), height.value_or(0.0))));
    QImage image = TemplateImage::transparentImage(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    content.draw(painter, QPointF(0, (size.height() - natural.height()) / 2), {textColor});
    return image;
}
