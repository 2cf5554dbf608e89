#pragma once

#include "BatteryGlyphOptions.h"
#include "Drawable.h"
#include "PellumExport.h"

#include <QRectF>
#include <QString>
#include <optional>

// A battery glyph of two layers: a named outline image and, over it, a rounded fill sized to the
// charge. The glyph's size is the outline's; the fill never enlarges it.
class PELLUM_EXPORT PlainBatteryGlyph : public Drawable {
public:
    enum class Alignment { bottomCentre, leadingCentre };

    struct Geometry {
        QString outlineImage;
        Alignment alignment;
        QSizeF fillSize;
        // Moves the fill's drawing, not its place in the layout.
        QPointF fillOffset;
        LayerOpacities opacities;
    };

    static constexpr double FILL_CORNER_RADIUS = 1.2;

    PlainBatteryGlyph(double percent, Geometry geometry, std::optional<QColor> borderColor,
                      std::optional<QColor> insideColor);

    double percent() const { return percent_; }
    const Geometry& geometry() const { return geometry_; }
    std::optional<QColor> borderColor() const { return borderColor_; }
    std::optional<QColor> insideColor() const { return insideColor_; }

    // Where the fill is drawn, in the glyph's own coordinates.
    QRectF fillRect() const;

    QSizeF size() const override;
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override;

private:
    double percent_;
    Geometry geometry_;
    std::optional<QColor> borderColor_;
    std::optional<QColor> insideColor_;
};
