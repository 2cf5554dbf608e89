#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

// The application icon of the About page: our artwork drawn at 160 × 160 points at the screen's
// device pixel ratio, casting two soft shadows down and to the right.
class AppIconView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{160, 160};
    static constexpr double SHADOW_OPACITY = 0.33;
    static constexpr double SHADOW_OFFSET = 1;
    // The first shadow is drawn under the icon, the second under the icon and the first.
    static constexpr double FIRST_SHADOW_RADIUS = 1;
    static constexpr double SECOND_SHADOW_RADIUS = 3;

    // The artwork as the program embeds it.
    static QString resource();

    explicit AppIconView(QWidget* parent = nullptr);

    // The icon with its shadows, SIZE points at the ratio.
    QImage image(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QSvgRenderer artwork_;
    mutable QImage cached_;
};
