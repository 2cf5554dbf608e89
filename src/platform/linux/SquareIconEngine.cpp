/*
 * Serves an icon from square images: painting and pixmap requests both reduce the cell to its
 * shorter side and go through square(), which rescales the width squareFor() picked if it differs.
 * Only painting first multiplies that side by the device's pixel ratio. Without squares, nothing
 * is painted.
 */
#include "SquareIconEngine.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

SquareIconEngine::SquareIconEngine(QList<QImage> squares) : squares_(std::move(squares)) {
    // squareFor() needs ascending widths, so that its first match is the smallest that covers and
    // the last the largest.
    std::sort(squares_.begin(), squares_.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
}

int SquareIconEngine::squareFor(int side) const {
    for (const QImage& square : squares_) {
        if (square.width() >= side) {
            return square.width();
        }
    }
    // With widths 16 and 22, a side of 32 gets 22, which square() scales up.
    return squares_.isEmpty() ? 0 : squares_.constLast().width();
}

QImage SquareIconEngine::square(int side) const {
    const int picked = squareFor(side);
    const auto found =
        std::find_if(squares_.begin(), squares_.end(),
                     [picked](const QImage& square) { return square.width() == picked; });
    // squareFor(0) would still name the smallest square.
    if (found == squares_.end() || side <= 0) {
        return {};
    }
    QImage image = *found;
    image.setDevicePixelRatio(1);
    return image.width() == side
               ? image
               : image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SquareIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const int side = std::min(rect.width(), rect.height());
    QImage image = square(int(std::lround(side * ratio)));
    if (image.isNull()) {
        return;
    }
    // Turns device pixels back into logical units: a 22 × 16 rect at ratio 2 gets 32 pixels, drawn
    // 16 units wide.
    image.setDevicePixelRatio(ratio);
    const QSizeF drawn = QSizeF(image.size()) / ratio;
    painter->drawImage(QRectF(rect).center() - QPointF(drawn.width(), drawn.height()) / 2, image);
}

QPixmap SquareIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    return QPixmap::fromImage(square(std::min(size.width(), size.height())));
}

QSize SquareIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = std::min(size.width(), size.height());
    return squares_.isEmpty() ? QSize() : QSize(side, side);
}

QList<QSize> SquareIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const QImage& square : squares_) {
        sizes.append(square.size());
    }
    return sizes;
}

QIconEngine* SquareIconEngine::clone() const {
    // The caller owns the copy.
    return new SquareIconEngine(squares_);
}

QString SquareIconEngine::key() const {
    return QStringLiteral("SquareIconEngine");
}
