#pragma once

#include "BatteryTypes.h"
#include "Drawable.h"
#include "Icon.h"
#include "PellumExport.h"

#include <memory>
#include <optional>

// Draws one icon: a battery glyph filled to the charge, or a fixed symbol 16.5 points high in the
// text colour. While discharging at 10 percent or less, the plain glyphs fill in red.
class PELLUM_EXPORT IconView : public Drawable {
public:
    static constexpr double LOW_CHARGE = 10.0;
    static inline const QColor LOW_CHARGE_RED = QColor(0xFF, 0x3B, 0x30);

    IconView(Icon icon, double charge, BatteryChargingStatus status);

    Icon icon() const { return icon_; }
    double charge() const { return charge_; }
    BatteryChargingStatus status() const { return status_; }
    std::optional<QColor> lowChargeTint() const;
    // The glyph or symbol that is drawn.
    const Drawable& content() const { return *content_; }

    QSizeF size() const override { return content_->size(); }
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override {
        content_->draw(painter, origin, context);
    }

private:
    std::unique_ptr<Drawable> build() const;

    Icon icon_;
    double charge_;
    BatteryChargingStatus status_;
    std::unique_ptr<Drawable> content_;
};
