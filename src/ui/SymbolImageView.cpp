/*
 * Paints one catalogue symbol centred in a fixed square widget, resolving its colour at each
 * paint.
 */
#include "SymbolImageView.h"

#include "SymbolCatalogue.h"

#include <QPainter>
#include <cmath>

SymbolImageView::SymbolImageView(QString name, double pointSize, CardColor color, QWidget* parent)
    : QWidget(parent)
    , name_(std::move(name))
    , pointSize_(pointSize)
    , color_(std::move(color)) {
    setFixedSize(sizeHint());
    // Clicks and hovering pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize SymbolImageView::sizeHint() const {
    // Rounded up so nothing is cut off: 13 points give 15.6, hence 16.
    const int side = static_cast<int>(std::ceil(sideFor(pointSize_)));
    return {side, side};
}

void SymbolImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = sideFor(pointSize_);
    const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
    SymbolCatalogue::shared().draw(painter, name_, target, color_.resolve());
}
