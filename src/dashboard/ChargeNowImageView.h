#pragma once

#include <QWidget>

// The charge gauge: an open ring tinted from red at the low end through orange and yellow to
// green at the high end, with a marker at the value. Drawn at 0.45 of its natural size in 28 by
// 28 points.
class ChargeNowImageView : public QWidget {
    Q_OBJECT

public:
    static constexpr int SIDE = 28;
    static constexpr double SCALE = 0.45;
    static constexpr double NATURAL_SIDE = 58;

    explicit ChargeNowImageView(qint64 percent, QWidget* parent = nullptr);

    qint64 percent() const { return percent_; }
    // The gauge's value, the percent as a share of one, held within 0 to 1.
    float value() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 percent_;
};
