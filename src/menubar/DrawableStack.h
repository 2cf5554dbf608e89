#pragma once

#include "Drawable.h"
#include "PellumExport.h"

#include <memory>
#include <vector>

// Drawables side by side (a row, centred vertically), one above the other (a column, centred
// horizontally) or on top of each other (an overlay, centred), at their natural sizes. A row's
// spacer takes its minimum length: the stack is always laid out at its ideal size.
class PELLUM_EXPORT DrawableStack : public Drawable {
public:
    enum class Axis { row, column, overlay };

    DrawableStack(Axis axis, double spacing) : axis_(axis), spacing_(spacing) {}

    void add(std::unique_ptr<Drawable> drawable);
    void addSpacer(double minimumLength);

    std::size_t count() const { return items_.size(); }
    // Null for a spacer.
    const Drawable* item(std::size_t index) const { return items_[index].drawable.get(); }

    QSizeF size() const override;
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override;

private:
    struct Item {
        std::unique_ptr<Drawable> drawable;
        double spacerLength = 0;
        QSizeF size() const { return drawable ? drawable->size() : QSizeF(spacerLength, 0); }
    };

    Axis axis_;
    double spacing_;
    std::vector<Item> items_;
};
