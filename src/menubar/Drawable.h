#pragma once

#include "TemplateImage.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

// What a drawable needs from where it is drawn: the colour of ordinary label text there.
struct DrawContext {
    QColor textColor;
    // `once` where the picture is drawn large and only once per change (the symbolic icon's
    // masks): the outlines' rasters are then not kept for the next draw.
    TemplateImage::Raster raster = TemplateImage::Raster::kept;
};

// A piece of the status item's content with its own natural size, drawn with its top left corner
// at an origin. Drawables are values: they are rebuilt whenever what they show changes.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual QSizeF size() const = 0;
    virtual void draw(QPainter& painter, const QPointF& origin,
                      const DrawContext& context) const = 0;
};
