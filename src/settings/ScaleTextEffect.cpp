/*
 * Pulses a widget by playing a growing and a shrinking animation in sequence. setTrigger starts a
 * cycle or counts one for later; each animation value is stored in scale_ and requests a repaint,
 * in which draw scales the source. When the sequence finishes, its handler starts the next counted
 * cycle or disables the effect.
 */
#include "ScaleTextEffect.h"

#include <QPainter>

// cycle_ is declared ahead of the two steps, so it already exists when it becomes their parent,
// and it deletes them with itself.
ScaleTextEffect::ScaleTextEffect(QObject* parent)
    : QGraphicsEffect(parent)
    , grow_(new QVariantAnimation(&cycle_))
    , shrink_(new QVariantAnimation(&cycle_)) {
    grow_->setStartValue(PHASE_1_SCALE);
    grow_->setEndValue(PHASE_2_SCALE);
    shrink_->setStartValue(PHASE_2_SCALE);
    shrink_->setEndValue(PHASE_1_SCALE);
    for (QVariantAnimation* step : {grow_, shrink_}) {
        step->setDuration(STEP_MS);
        step->setEasingCurve(QEasingCurve::InOutQuad);
        connect(step, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            scale_ = value.toDouble();
            update();
            Q_EMIT scaleChanged(scale_);
        });
        // The group plays its animations in the order they are added, so growing has to come
        // first.
        cycle_.addAnimation(step);
    }
    // Between pulses the text is drawn as it is, without the detour through a pixmap.
    setEnabled(false);
    connect(&cycle_, &QAbstractAnimation::finished, this, [this] {
        scale_ = PHASE_1_SCALE;
        if (pendingCycles_ > 0) {
            --pendingCycles_;
            startCycle();
            return;
        }
        setEnabled(false);
    });
}

void ScaleTextEffect::setTrigger(bool trigger) {
    if (trigger == trigger_) {
        return;
    }
    trigger_ = trigger;
    // Three changes in quick succession start one cycle and leave pendingCycles_ at 2; the
    // finished handler then runs two more, three in all.
    if (isRunning()) {
        ++pendingCycles_;
    } else {
        startCycle();
    }
}

void ScaleTextEffect::startCycle() {
    ++cyclesStarted_;
    // A disabled effect is bypassed in painting, so it has to be enabled for the cycle to be seen.
    setEnabled(true);
    cycle_.start();
}

QRectF ScaleTextEffect::boundingRectFor(const QRectF& sourceRect) const {
    // Room for the largest phase, so that the grown text is not cut at the widget's edges.
    const double grow = (PHASE_2_SCALE - 1) / 2;
    // Half of the growth goes to each side: a 100 by 20 source gains 2.5 left and right and 0.5
    // above and below, which makes 105 by 21.
    return sourceRect.adjusted(-sourceRect.width() * grow, -sourceRect.height() * grow,
                               sourceRect.width() * grow, sourceRect.height() * grow);
}

void ScaleTextEffect::draw(QPainter* painter) {
    if (scale_ == PHASE_1_SCALE) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF centre = source.center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling works about the painter's origin, so the centre is moved there first and back
    // afterwards; otherwise the text would drift as it grows.
    painter->translate(centre);
    painter->scale(scale_, scale_);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
