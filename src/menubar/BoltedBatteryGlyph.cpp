/*
 * Layers a bolt over a battery glyph. Battery, bolt and mask are each centred in the common size,
 * and bolt and mask get the same shift, so the hole follows the bolt. The battery is drawn and cut
 * in an off-screen layer, because erasing directly on the target would also remove what was
 * already painted there.
 */
#include "BoltedBatteryGlyph.h"

#include "TemplateImage.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

const QString BOLT = QStringLiteral(":/images/customBolt.svg");
const QString BOLT_MASK = QStringLiteral(":/images/customBoltMask.svg");

// A default QSizeF is -1 by -1, so without a natural size for the bolt, expandedTo() in size()
// leaves the battery's own size.
QSizeF imageSize(const QString& path) {
    return TemplateImage::naturalSize(path).value_or(QSizeF());
}

} // namespace

BoltedBatteryGlyph::BoltedBatteryGlyph(std::unique_ptr<PlainBatteryGlyph> battery,
                                       QPointF boltShift)
    : battery_(std::move(battery))
    , boltShift_(boltShift) {}

// The shift is not counted, so changing it moves the bolt but never the battery.
QSizeF BoltedBatteryGlyph::size() const {
    return battery_->size().expandedTo(imageSize(BOLT));
}

QRectF BoltedBatteryGlyph::centred(const QSizeF& layer) const {
    const QSizeF outer = size();
    return {QPointF((outer.width() - layer.width()) / 2, (outer.height() - layer.height()) / 2),
            layer};
}

QRectF BoltedBatteryGlyph::batteryRect() const {
    return centred(battery_->size());
}

QRectF BoltedBatteryGlyph::boltRect() const {
    return centred(imageSize(BOLT)).translated(boltShift_);
}

QRectF BoltedBatteryGlyph::maskRect() const {
    return centred(imageSize(BOLT_MASK)).translated(boltShift_);
}

void BoltedBatteryGlyph::draw(QPainter& painter, const QPointF& origin,
                              const DrawContext& context) const {
    // Both off-screen images use the target's pixel ratio, to match its resolution.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF battery = batteryRect();
    QImage layer = TemplateImage::transparentImage(battery.size(), ratio);
    {
        // The mask is drawn on its own and punched out of the battery as a picture: a path
        // punched out directly goes through Qt's span filler, which hands a large one to
        // thread-pool threads.
        QImage mask = TemplateImage::transparentImage(battery.size(), ratio);
        {
            // The layer starts at the battery's top left corner, so the mask's rectangle is moved
            // by that much. The inner scope ends this painter before the mask is read.
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            TemplateImage::drawMask(maskPainter, BOLT_MASK,
                                    maskRect().translated(-battery.topLeft()));
        }
        QPainter layerPainter(&layer);
        battery_->draw(layerPainter, QPointF(0, 0), context);
        // Keeps one minus the mask's alpha of the battery: full alpha erases it, half alpha leaves
        // half.
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        layerPainter.drawImage(QPointF(0, 0), mask);
    }
    painter.drawImage(battery.topLeft() + origin, layer);

    painter.save();
    // Multiplied, so that a painter already at 0.5 draws the bolt at 0.4375.
    painter.setOpacity(painter.opacity() * BOLT_OPACITY);
    TemplateImage::draw(painter, BOLT, boltRect().translated(origin), context.textColor,
                        context.raster);
    painter.restore();
}
