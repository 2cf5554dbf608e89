#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;
class QSvgRenderer;

// Single-colour template images: SVG files whose opaque area is the picture, drawn in a colour
// chosen at draw time, at the device pixel ratio of whatever they are drawn on.
class TemplateImage {
public:
    // The parsed file, kept for the life of the process; null when the file is missing or not SVG.
    static QSvgRenderer* renderer(const QString& path);
    // The file's own size in device-independent pixels; absent when it cannot be read.
    static std::optional<QSizeF> naturalSize(const QString& path);

    // Draws the renderer's picture into the rectangle as a mask (colour ignored, alpha kept),
    // optionally replacing every stroke width of the file first.
    static void drawMask(QPainter& painter, const QString& path, const QRectF& rect,
                         std::optional<double> strokeWidth = std::nullopt);

    // The SVG text with the value of every stroke-width="<number>" attribute set to the width.
    static QString withStrokeWidth(const QString& text, double strokeWidth);

    // Paints every opaque pixel of the mask in the colour, keeping the mask's alpha.
    static QImage tinted(QImage mask, const QColor& color);

    // A premultiplied ARGB image of the size in device-independent pixels at the ratio, cleared.
    static QImage transparentImage(const QSizeF& size, qreal devicePixelRatio);

    enum class Raster { kept, once };
    // Draws the file into the rectangle in the colour; repeated draws of one size and colour reuse
    // the rasterised picture, unless it is drawn `once`: a picture that is not asked for again
    // soon, such as a large one drawn only to be filtered down, is not worth its memory.
    static void draw(QPainter& painter, const QString& path, const QRectF& rect,
                     const QColor& color, Raster raster = Raster::kept);
};
