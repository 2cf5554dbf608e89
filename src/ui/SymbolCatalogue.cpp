/*
 * Turns symbol names into tinted images by way of recipes. A draw asks image() for the symbol at
 * the painter's pixel ratio; image() answers from its cache or has mask() compose the recipe's
 * pictures on a transparent canvas and then tints the result. The recipes are filled in once by
 * the constructor, while the image cache changes even through const methods.
 */
#include "SymbolCatalogue.h"

#include "Logger.h"
#include "TemplateImage.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

// Reaching this count empties the whole cache rather than dropping single entries, so images still
// in use are simply composed again.
constexpr qsizetype MAX_CACHED_IMAGES = 512;
// The badge is cut into the body with this much room around it, as a share of the badge.
constexpr double BADGE_HALO = 1.3;

// The side comes from the width alone, so the canvas is expected to be square. A canvas 20 wide
// with a share of 0.5 gives a square of 10 at (5, 5), before the shift.
QRectF centredSquare(const QRectF& canvas, double share, QPointF shift = {}) {
    const double side = canvas.width() * share;
    return {canvas.center() - QPointF(side / 2, side / 2) + shift, QSizeF(side, side)};
}

} // namespace

SymbolCatalogue::SymbolCatalogue(const std::vector<SymbolRecipe>& recipes) {
    for (const SymbolRecipe& entry : recipes) {
        // If two recipes share a name, the later one replaces the earlier.
        recipes_.insert(entry.name, entry);
    }
}

SymbolCatalogue& SymbolCatalogue::shared() {
    static SymbolCatalogue catalogue(symbolRecipes());
    return catalogue;
}

bool SymbolCatalogue::contains(QStringView name) const {
    return recipe(name) != nullptr;
}

QStringList SymbolCatalogue::names() const {
    QStringList names = recipes_.keys();
    // QHash has no defined order, so sorting makes the list stable.
    names.sort();
    return names;
}

const SymbolRecipe* SymbolCatalogue::recipe(QStringView name) const {
    const auto found = recipes_.constFind(name.toString());
    // Points into the hash, which is not changed after construction, so the pointer stays valid as
    // long as the catalogue.
    return found == recipes_.constEnd() ? nullptr : &*found;
}

void SymbolCatalogue::compose(QPainter& painter, const SymbolRecipe& entry,
                              const QRectF& canvas) const {
    switch (entry.kind) {
    case SymbolRecipe::Kind::plain:
        TemplateImage::drawMask(painter, entry.glyph, canvas);
        break;
    case SymbolRecipe::Kind::framed:
        TemplateImage::drawMask(painter, entry.second, canvas);
        if (entry.knockOut) {
            // DestinationOut erases the frame wherever the glyph is opaque, leaving a hole in the
            // glyph's shape.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        }
        TemplateImage::drawMask(painter, entry.glyph, centredSquare(canvas, entry.scale),
                                entry.strokeWidth);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case SymbolRecipe::Kind::stacked: {
        // On a canvas of 100 with a secondaryScale of 0.25 the centres lie at heights 25 and 75; a
        // scale of 0.5 makes each picture 50 high, so they just meet.
        const double offset = canvas.height() * entry.secondaryScale;
        TemplateImage::drawMask(painter, entry.glyph,
                                centredSquare(canvas, entry.scale, QPointF(0, -offset)),
                                entry.strokeWidth);
        TemplateImage::drawMask(painter, entry.second,
                                centredSquare(canvas, entry.scale, QPointF(0, offset)),
                                entry.strokeWidth);
        break;
    }
    case SymbolRecipe::Kind::badged: {
        const double side = canvas.width();
        TemplateImage::drawMask(
            painter, entry.glyph,
            QRectF(canvas.topLeft(), QSizeF(side, side) * entry.secondaryScale));
        // With a side of 20 and a scale of 0.5 the badge is 10 wide in the bottom right corner,
        // and its halo is 13, reaching 1.5 beyond it on each side.
        const double badge = side * entry.scale;
        const QRectF badgeRect(canvas.bottomRight() - QPointF(badge, badge), QSizeF(badge, badge));
        const double halo = badge * BADGE_HALO;
        // The order matters: the body is already down, the enlarged badge shape is erased from it,
        // and the real badge goes into the gap. Erasing after the badge was drawn would remove the
        // badge as well.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        TemplateImage::drawMask(
            painter, entry.second,
            QRectF(badgeRect.center() - QPointF(halo / 2, halo / 2), QSizeF(halo, halo)));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        TemplateImage::drawMask(painter, entry.second, badgeRect);
        break;
    }
    }
}

QImage SymbolCatalogue::mask(QStringView name, const QSizeF& size, qreal devicePixelRatio) const {
    const SymbolRecipe* entry = recipe(name);
    if (entry == nullptr) {
        return {};
    }
    QImage image = TemplateImage::transparentImage(size, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Square pictures keep their proportions in a canvas of another shape.
    const double side = std::min(size.width(), size.height());
    // A size of 30 by 20 gives a square of 20 starting at (5, 0).
    compose(
        painter, *entry,
        QRectF(QPointF((size.width() - side) / 2, (size.height() - side) / 2), QSizeF(side, side)));
    return image;
}

QImage SymbolCatalogue::image(QStringView name, const QSizeF& size, const QColor& color,
                              qreal devicePixelRatio) const {
    // Everything that changes the pixels is part of the key, so the same symbol in its light and
    // dark colours, or on screens of different ratios, takes separate entries.
    const QString key = QStringLiteral("%1|%2x%3@%4|%5")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio)
                            .arg(color.rgba(), 0, 16);
    if (const auto found = images_.constFind(key); found != images_.constEnd()) {
        return *found;
    }
    QImage symbol = mask(name, size, devicePixelRatio);
    if (symbol.isNull()) {
        Logger::shared(LogCategory::windows)
            .error("Unknown symbol %s", qUtf8Printable(name.toString()));
        // A failed lookup is not cached, so each further request for the name logs again.
        return {};
    }
    // Clearing comes before the insertion so that the new image stays in the cache. Images handed
    // out earlier survive it, since QImage shares its data by reference count.
    if (images_.size() >= MAX_CACHED_IMAGES) {
        images_.clear();
    }
    return *images_.insert(key, TemplateImage::tinted(std::move(symbol), color));
}

void SymbolCatalogue::draw(QPainter& painter, QStringView name, const QRectF& rect,
                           const QColor& color) const {
    // A painter without a device falls back to a ratio of 1.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage symbol = image(name, rect.size(), color, ratio);
    if (!symbol.isNull()) {
        painter.drawImage(rect.topLeft(), symbol);
    }
}
