/*
 * Fixes the thickness across the line and lets it stretch along it, so a vertical line is 1 wide
 * and as tall as its layout makes it.
 */
#include "SettingsSeparator.h"

#include <QPainter>

SettingsSeparator::SettingsSeparator(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(THICKNESS);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(THICKNESS);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void SettingsSeparator::paintEvent(QPaintEvent*) {
    // Read at each paint, so a changed palette needs no stored colour updated.
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(static_cast<float>(OPACITY));
    QPainter(this).fillRect(rect(), line);
}
