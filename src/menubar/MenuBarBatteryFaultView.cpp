/*
 * Lays a cross over a dimmed battery, using an overlay stack. The overlay draws its items in the
 * order they were added, so the cross has to be added last to lie on top.
 */
#include "MenuBarBatteryFaultView.h"

#include "IconView.h"
#include "SymbolView.h"

#include <QPainter>

namespace {

// Owns another drawable and draws it at reduced opacity, without changing its size.
class Faded : public Drawable {
public:
    Faded(std::unique_ptr<Drawable> inner, double opacity)
        : inner_(std::move(inner))
        , opacity_(opacity) {}
    QSizeF size() const override { return inner_->size(); }
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override {
        painter.save();
        // Multiplying keeps an opacity the painter already has: 0.5 becomes 0.5 * 0.875 = 0.4375.
        // The restore below keeps the change from reaching the cross.
        painter.setOpacity(painter.opacity() * opacity_);
        inner_->draw(painter, origin, context);
        painter.restore();
    }

private:
    std::unique_ptr<Drawable> inner_;
    double opacity_;
};

} // namespace

MenuBarBatteryFaultView::MenuBarBatteryFaultView(double charge, BatteryChargingStatus status)
    : DrawableStack(Axis::overlay, 0) {
    add(std::make_unique<Faded>(std::make_unique<IconView>(Icon::battery1V, charge, status),
                                BATTERY_OPACITY));
    add(std::make_unique<SymbolView>(QStringLiteral("xmark")));
}
