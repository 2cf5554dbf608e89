/*
 * Paints and sizes a push button by hand, while QAbstractButton supplies the press and click
 * logic. The size is fixed once in the constructor, but the fill colour is asked from the callback
 * at each paint, so a changed accent shows at the next repaint.
 */
#include "ProminentButton.h"

#include "TextStyles.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

ProminentButton::ProminentButton(const QString& text, ColorSource tint, QWidget* parent)
    : QAbstractButton(parent)
    , tint_(std::move(tint)) {
    setText(text);
    setFont(TextStyles::settingsFontRegular12());
    setFocusPolicy(Qt::TabFocus);
    // Needs the text and font set above, since sizeHint measures both. A later setText or setFont
    // would not resize the button.
    setFixedSize(sizeHint());
}

QSize ProminentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up so that a fractional width is not cut: a text 20.3 wide gives 21 + 2 * 10 = 41.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 2 * HORIZONTAL_PADDING,
            HEIGHT};
}

void ProminentButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = tint();
    if (isDown()) {
        fill = fill.darker(120);
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CORNER_RADIUS,
                         CORNER_RADIUS);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight).lighter(130), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CORNER_RADIUS - 1,
                                CORNER_RADIUS - 1);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
