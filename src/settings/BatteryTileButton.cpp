/*
 * Paints a tile that grows and shrinks under the pointer while the widget keeps its size. Entering
 * or leaving reaches setHovered(), which restarts one animation; its values ask for repaints, and
 * paintEvent() scales the painter by the current one. focusInEvent() notes how focus arrived, and
 * paintEvent() reads that note to decide on the ring.
 */
#include "BatteryTileButton.h"

#include "MouseInsideModifier.h"
#include "SettingsTilePainter.h"
#include "SystemColors.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

BatteryTileButton::BatteryTileButton(QWidget* parent) : QAbstractButton(parent) {
    // With a 28-point tile this gives 28 + 2 × 3 = 34. Grown to 1.1 the tile is 30.8 wide, leaving
    // 1.6 on either side for the shadow.
    const int side = static_cast<int>(SettingsTilePainter::SIDE) + 2 * MARGIN;
    setFixedSize(side, side);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Battery"));
    setAccessibleDescription(tr("Open System Settings battery section"));
    scale_.setStartValue(1.0);
    scale_.setEndValue(1.0);
    scale_.setDuration(ANIMATION_MS);
    scale_.setEasingCurve(QEasingCurve::InOutQuad);
    scale_.setCurrentTime(ANIMATION_MS);
    connect(&scale_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    new MouseInsideModifier(*this, [this](bool inside) { setHovered(inside); });
}

QRectF BatteryTileButton::tileRect() const {
    const double side = SettingsTilePainter::SIDE;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void BatteryTileButton::setHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    scale_.stop();
    // Starts from the scale on screen, so leaving halfway at 1.05 shrinks from 1.05 instead of
    // jumping to 1.1. hovered_ is set earlier because targetScale() reads it.
    scale_.setStartValue(scale_.currentValue());
    scale_.setEndValue(targetScale());
    scale_.start();
}

void BatteryTileButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void BatteryTileButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = tileRect();
    // Scales about the tile's centre; without the two translations it would grow away from the top
    // left corner.
    painter.translate(tile.center());
    painter.scale(scale(), scale());
    painter.translate(-tile.center());
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The 2-point pen centred 2 points out covers 1 to 3 points beyond the tile, filling
        // MARGIN at scale 1.
        painter.drawRoundedRect(tile.adjusted(-2, -2, 2, 2), SettingsTilePainter::CORNER_RADIUS + 2,
                                SettingsTilePainter::CORNER_RADIUS + 2);
    }
    SettingsTilePainter::paint(
        painter, tile, QStringLiteral("battery.100"), SystemColors::color(SystemColor::green),
        SettingsTilePainter::Fill::solid, SettingsTilePainter::Shadow::squareAndSymbol);
}

void BatteryTileButton::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
