#pragma once

#include "PlainBatteryGlyph.h"

#include <memory>

// A lying battery with a bolt cut into it: the battery is erased under the bolt's mask, then the
// bolt is drawn in the text colour. It has no colours of its own, so it is never tinted.
class BoltedBatteryGlyph : public Drawable {
public:
    static constexpr double BOLT_OPACITY = 0.875;

    BoltedBatteryGlyph(std::unique_ptr<PlainBatteryGlyph> battery, QPointF boltShift);

    const PlainBatteryGlyph& battery() const { return *battery_; }
    // Where the battery, the bolt and its mask are drawn, in the glyph's own coordinates.
    QRectF batteryRect() const;
    QRectF boltRect() const;
    QRectF maskRect() const;

    QSizeF size() const override;
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override;

private:
    QRectF centred(const QSizeF& layer) const;

    std::unique_ptr<PlainBatteryGlyph> battery_;
    QPointF boltShift_;
};
