/*
 * Runs two independent animations from 0 to 1 whose steps only ask the view to repaint; draw()
 * then turns their current values into a lift, a size and an opacity.
 */
#include "BouncingSymbol.h"

#include "SymbolCatalogue.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

BouncingSymbol::BouncingSymbol(QWidget& view) : view_(view) {
    for (QVariantAnimation* animation : {&bounce_, &replace_}) {
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        connect(animation, &QVariantAnimation::valueChanged, this, [this] { view_.update(); });
    }
    bounce_.setDuration(BOUNCE_MS);
    replace_.setDuration(REPLACE_MS);
    // Moved to the end without being started, so that the first draw shows the symbol at rest: no
    // lift, full size.
    bounce_.setCurrentTime(BOUNCE_MS);
    replace_.setCurrentTime(REPLACE_MS);
}

void BouncingSymbol::bounce() {
    // Starting a running animation does nothing, so it is stopped first to begin again from 0.
    bounce_.stop();
    bounce_.start();
}

void BouncingSymbol::replace() {
    replace_.stop();
    replace_.start();
}

void BouncingSymbol::draw(QPainter& painter, const QString& symbol, const QPointF& centre,
                          double side, const QColor& color, double opacity) const {
    // Half a sine wave: 0 at both ends and the full 2.5 upwards at value 0.5.
    const double lift = std::sin(M_PI * bounce_.currentValue().toDouble()) * BOUNCE_HEIGHT;
    // The new symbol grows in from half its size, fading in as it grows.
    const double growth = 0.5 + 0.5 * replace_.currentValue().toDouble();
    const double shown = side * growth;
    const QRectF glyph(centre.x() - shown / 2, centre.y() - shown / 2 - lift, shown, shown);
    painter.save();
    painter.setOpacity(opacity * growth);
    SymbolCatalogue::shared().draw(painter, symbol, glyph, color);
    painter.restore();
}
