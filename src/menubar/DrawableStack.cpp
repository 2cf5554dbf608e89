/*
 * Measures and draws a list of child drawables laid out along one axis. size() folds the
 * children's natural sizes into one extent; draw() asks for it first, since the centring offsets
 * need the outer size, then walks the items in the order they were added. Both must treat spacing
 * and spacers alike, or the drawing would leave the measured box.
 */
#include "DrawableStack.h"

void DrawableStack::add(std::unique_ptr<Drawable> drawable) {
    items_.push_back({std::move(drawable), 0});
}

void DrawableStack::addSpacer(double minimumLength) {
    // The null drawable marks the item as a spacer; its length counts as width, with no height.
    items_.push_back({nullptr, minimumLength});
}

QSizeF DrawableStack::size() const {
    double along = 0;
    double across = 0;
    for (const Item& item : items_) {
        const QSizeF size = item.size();
        switch (axis_) {
        case Axis::row:
            along += size.width();
            across = std::max(across, size.height());
            break;
        case Axis::column:
            along += size.height();
            across = std::max(across, size.width());
            break;
        case Axis::overlay:
            along = std::max(along, size.width());
            across = std::max(across, size.height());
            break;
        }
    }
    // Gaps lie only between items, spacers included: a row of widths 20, 0 and 10 with spacing 2
    // is 30 + 2 * 2 = 34 long. An empty stack is kept out, as its unsigned count minus one would
    // wrap.
    if (axis_ != Axis::overlay && items_.size() > 1) {
        along += spacing_ * double(items_.size() - 1);
    }
    return axis_ == Axis::column ? QSizeF(across, along) : QSizeF(along, across);
}

void DrawableStack::draw(QPainter& painter, const QPointF& origin,
                         const DrawContext& context) const {
    const QSizeF outer = size();
    double position = 0;
    for (const Item& item : items_) {
        const QSizeF size = item.size();
        QPointF at;
        switch (axis_) {
        case Axis::row:
            at = QPointF(position, (outer.height() - size.height()) / 2);
            position += size.width() + spacing_;
            break;
        case Axis::column:
            at = QPointF((outer.width() - size.width()) / 2, position);
            position += size.height() + spacing_;
            break;
        case Axis::overlay:
            at = QPointF((outer.width() - size.width()) / 2, (outer.height() - size.height()) / 2);
            break;
        }
        if (item.drawable) {
            item.drawable->draw(painter, origin + at, context);
        }
    }
}
