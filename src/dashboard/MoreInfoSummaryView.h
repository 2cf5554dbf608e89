#pragma once

#include "CardColor.h"

#include <QWidget>

class QLabel;

// The box at the bottom of a more-info popover that puts the battery's own figures into words,
// under a "YOUR BATTERY" heading, with the summary's symbol as a large faint watermark peeking in
// from the right.
class MoreInfoSummaryView : public QWidget {
    Q_OBJECT

public:
    static constexpr int OUTER_PADDING = 10;
    static constexpr double CORNER_RADIUS = 8;
    static constexpr double WATERMARK_OPACITY = 0.2;

    MoreInfoSummaryView(QString summary, QString imageName, CardColor imageColor,
                        QWidget* parent = nullptr);

    const QString& summary() const { return summary_; }
    const QString& imageName() const { return imageName_; }
    const CardColor& imageColor() const { return imageColor_; }

    // The rounded box inside the outer padding, and the watermark's place (cut off by the box).
    QRectF boxRect() const;
    QRectF watermarkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString summary_;
    QString imageName_;
    CardColor imageColor_;
    QWidget* watermark_;
};
