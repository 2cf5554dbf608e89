/*
 * Asks a factory for a drawable once to size the widget and again for each paint, drawing it
 * scaled and centred. The factory must be set and return a non-null drawable, as both uses
 * dereference the result unchecked.
 */
#include "DrawableImageView.h"

#include <QPainter>
#include <cmath>

DrawableImageView::DrawableImageView(Factory factory, double scale, QWidget* parent)
    : QWidget(parent)
    , factory_(std::move(factory))
    , scale_(scale) {
    // Rounded up so a fractional size isn't cut: 21 at 0.45 gives 9.45, hence 10.
    const QSizeF size = factory_()->size() * scale_;
    setFixedSize(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawableImageView::paintEvent(QPaintEvent*) {
    const std::unique_ptr<Drawable> drawable = factory_();
    const QSizeF size = drawable->size();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale_, scale_);
    // The origin is now the widget's centre, so half the unscaled size is subtracted.
    drawable->draw(painter, QPointF(-size.width() / 2, -size.height() / 2),
                   DrawContext{palette().color(QPalette::WindowText)});
}
