/*
 * Draws SVG files as single-colour pictures through two caches. A file is parsed once into a
 * renderer that stays in a process-wide table; draw() has that renderer paint a transparent image,
 * recolours it through its alpha and keeps the finished picture in a second table. A request for
 * another stroke width rewrites the SVG text before parsing and stores the result in the renderer
 * table under its own key. Both tables are plain statics without a lock, so the calls that reach
 * them must not overlap on different threads.
 */
#include "TemplateImage.h"

#include "Logger.h"

#include <QFile>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

namespace {

// Rasterised pictures are few (one per icon, size and colour shown), so a bound that is never
// reached in normal use keeps the cache from growing without limit in a long run.
constexpr qsizetype MAX_CACHED_IMAGES = 512;

QHash<QString, std::shared_ptr<QSvgRenderer>>& renderers() {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    return cache;
}

// The table owns the renderer and the caller only borrows the pointer. It survives growth of the
// table, because the hash moves the shared pointers and not the renderers themselves.
QSvgRenderer* loadRenderer(const QString& key, const QByteArray& contents) {
    auto& cache = renderers();
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return found->get();
    }
    auto renderer = std::make_shared<QSvgRenderer>(contents);
    if (!renderer->isValid()) {
        Logger::shared(LogCategory::windows).error("Unable to load image %s", qUtf8Printable(key));
        // The failure is stored as a null entry, so a bad file is read and logged once and later
        // requests get null at once.
        renderer.reset();
    }
    cache.insert(key, renderer);
    return renderer.get();
}

// An unreadable file yields empty bytes, which do not parse as SVG, so it ends in the same null
// entry as a malformed one.
QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QSvgRenderer* TemplateImage::renderer(const QString& path) {
    auto& cache = renderers();
    // This lookup comes before loadRenderer's own because the argument fileContents(path) would
    // read the file even on a hit.
    if (const auto found = cache.constFind(path); found != cache.constEnd()) {
        return found->get();
    }
    return loadRenderer(path, fileContents(path));
}

std::optional<QSizeF> TemplateImage::naturalSize(const QString& path) {
    QSvgRenderer* svg = renderer(path);
    if (svg == nullptr) {
        return std::nullopt;
    }
    return QSizeF(svg->defaultSize());
}

void TemplateImage::drawMask(QPainter& painter, const QString& path, const QRectF& rect,
                             std::optional<double> strokeWidth) {
    QSvgRenderer* svg = nullptr;
    if (strokeWidth) {
        // The width becomes part of the key, so "a.svg" at 1.5 is kept as "a.svg#sw=1.5" beside
        // the unmodified "a.svg".
        const QString key = path + QStringLiteral("#sw=") + QString::number(*strokeWidth);
        if (const auto found = renderers().constFind(key); found != renderers().constEnd()) {
            svg = found->get();
        } else {
            svg = loadRenderer(
                key, withStrokeWidth(QString::fromUtf8(fileContents(path)), *strokeWidth).toUtf8());
        }
    } else {
        svg = renderer(path);
    }
    if (svg != nullptr) {
        svg->render(&painter, rect);
    }
}

QString TemplateImage::withStrokeWidth(const QString& text, double strokeWidth) {
    // Plain searching rather than a regular expression: the status item's own symbol may be one
    // of these, and the expression engine would then stay resident for the whole run.
    static constexpr QStringView ATTRIBUTE = u"stroke-width=\"";
    const auto isNumberCharacter = [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.';
    };
    const QString replacement =
        QStringLiteral("stroke-width=\"%1\"").arg(QString::number(strokeWidth));
    // The result is pieced together from unchanged stretches and replacements; `copied` marks the
    // end of the input already dealt with. In `a stroke-width="2" b` the match is at 2, the value
    // runs from 16 to 17, and copying resumes at 18.
    QString result;
    qsizetype copied = 0;
    qsizetype at = text.indexOf(ATTRIBUTE);
    while (at >= 0) {
        const qsizetype valueStart = at + ATTRIBUTE.size();
        qsizetype valueEnd = valueStart;
        while (valueEnd < text.size() && isNumberCharacter(text[valueEnd])) {
            ++valueEnd;
        }
        // Only digits and dots closed by a quote count as a number. Values such as "2px" or an
        // empty one stay as they are.
        if (valueEnd > valueStart && valueEnd < text.size() && text[valueEnd] == u'"') {
            result += QStringView(text).sliced(copied, at - copied);
            result += replacement;
            copied = valueEnd + 1;
            at = text.indexOf(ATTRIBUTE, copied);
        } else {
            at = text.indexOf(ATTRIBUTE, at + 1);
        }
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QImage TemplateImage::tinted(QImage mask, const QColor& color) {
    QPainter painter(&mask);
    // SourceIn takes the colour from the fill and multiplies its alpha by the mask's, so soft
    // edges stay soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter works in device-independent units, hence the division: 32 pixels at ratio 2 are
    // filled as 16 units.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(mask.size()) / mask.devicePixelRatio()), color);
    return mask;
}

QImage TemplateImage::transparentImage(const QSizeF& size, qreal devicePixelRatio) {
    // Sizes round up so that no partial pixel is cut off: 21 at ratio 1.5 is 31.5 and gives 32.
    // Taking off 0.001 first keeps a product like 25.0000001 at 25, and the minimum of 1 gives
    // even an empty size a usable image.
    const QSize pixels(std::max(1, int(std::ceil(size.width() * devicePixelRatio - 0.001))),
                       std::max(1, int(std::ceil(size.height() * devicePixelRatio - 0.001))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

void TemplateImage::draw(QPainter& painter, const QString& path, const QRectF& rect,
                         const QColor& color, Raster raster) {
    static QHash<QString, QImage> images;
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // The position is left out, so one picture serves every place it is drawn at. A typical key is
    // "a.svg|16x16@2|ff007aff".
    const QString key = QStringLiteral("%1|%2x%3@%4|%5")
                            .arg(path)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(ratio)
                            .arg(color.rgba(), 0, 16);
    if (const auto found = images.constFind(key); found != images.constEnd()) {
        painter.drawImage(rect.topLeft(), *found);
        return;
    }
    QImage mask = transparentImage(rect.size(), ratio);
    {
        // The inner scope ends this painter before tinted() opens its own, since an image can have
        // only one active painter.
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        drawMask(maskPainter, path, QRectF(QPointF(0, 0), rect.size()));
    }
    QImage picture = tinted(std::move(mask), color);
    if (raster == Raster::once) {
        painter.drawImage(rect.topLeft(), picture);
        return;
    }
    if (images.size() >= MAX_CACHED_IMAGES) {
        images.clear();
    }
    // A copy is cached: an image that was painted on keeps its paint engine, and with it the
    // engine's path buffers (tens of KB after an outline at a large size), as long as it lives.
    painter.drawImage(rect.topLeft(), *images.insert(key, picture.copy()));
}
