#pragma once

#include <QGraphicsEffect>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

// Makes a text pulse: each change of the trigger runs one cycle that grows the text to 1.05 of
// its size about its centre and back, each step easing in and out over 0.1 seconds. Changes that
// come while a cycle runs each add a cycle after it, so every change is seen.
class ScaleTextEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr double PHASE_1_SCALE = 1.0;
    static constexpr double PHASE_2_SCALE = 1.05;
    static constexpr int STEP_MS = 100;

    explicit ScaleTextEffect(QObject* parent = nullptr);

    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger);

    double scale() const { return scale_; }
    // Cycles started since the effect was made.
    int cyclesStarted() const { return cyclesStarted_; }
    bool isRunning() const { return cycle_.state() == QAbstractAnimation::Running; }

    QRectF boundingRectFor(const QRectF& sourceRect) const override;

Q_SIGNALS:
    void scaleChanged(double scale);

protected:
    void draw(QPainter* painter) override;

private:
    void startCycle();

    bool trigger_ = false;
    double scale_ = PHASE_1_SCALE;
    int pendingCycles_ = 0;
    int cyclesStarted_ = 0;
    QSequentialAnimationGroup cycle_;
    QVariantAnimation* grow_;
    QVariantAnimation* shrink_;
};
