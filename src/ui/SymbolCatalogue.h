#pragma once

#include "PellumExport.h"
#include "SymbolRecipe.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QStringView>

class QPainter;

// The pictograms the program draws, by their symbol names (menu bar icons, dashboard and
// settings symbols). Each is a single-colour template drawn on a square canvas in the colour
// asked for, at the device pixel ratio of what it is drawn on.
class PELLUM_EXPORT SymbolCatalogue {
public:
    explicit SymbolCatalogue(const std::vector<SymbolRecipe>& recipes);

    static SymbolCatalogue& shared();

    bool contains(QStringView name) const;
    QStringList names() const;

    // Width over height of the symbol (every one of ours is square).
    static constexpr double ASPECT_RATIO = 1.0;
    QSizeF sizeForHeight(qreal height) const { return {height * ASPECT_RATIO, height}; }

    // The symbol as a mask (opaque where it is drawn) of the size at the ratio; a null image for
    // an unknown name.
    QImage mask(QStringView name, const QSizeF& size, qreal devicePixelRatio) const;
    // The symbol in the colour; a null image for an unknown name.
    QImage image(QStringView name, const QSizeF& size, const QColor& color,
                 qreal devicePixelRatio) const;
    // Draws the symbol into the rectangle at the painter's device pixel ratio; an unknown name
    // draws nothing.
    void draw(QPainter& painter, QStringView name, const QRectF& rect, const QColor& color) const;

private:
    const SymbolRecipe* recipe(QStringView name) const;
    void compose(QPainter& painter, const SymbolRecipe& recipe, const QRectF& canvas) const;

    QHash<QString, SymbolRecipe> recipes_;
    mutable QHash<QString, QImage> images_;
};
