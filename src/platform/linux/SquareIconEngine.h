#pragma once

#include <QIconEngine>
#include <QImage>
#include <QList>

// The status item's squares as an icon that is drawn by the side of the square it is given:
// asked for a cell, it draws the smallest of its squares that covers the cell's shorter side
// (shrunk to it where none is that size), centred. An icon of plain pixmaps picks by area
// instead, and in a tray that gives its icons a 22 × 16 window it would shrink the 22 pixel
// square to 16, while the 16 pixel square has a layout of its own that reads at that size.
class SquareIconEngine final : public QIconEngine {
public:
    explicit SquareIconEngine(QList<QImage> squares);

    // The side of the square drawn for a cell of that side.
    int squareFor(int side) const;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QImage square(int side) const;

    QList<QImage> squares_;
};
