#pragma once

#include <QImage>
#include <QWidget>

class QLayout;

// The well behind a grid of icon buttons: a faint rounded fill that looks pressed in, with a soft
// shadow along its upper inner edge, outlined by a line that darkens from top to bottom.
class MakeBackgroundChoseIcons : public QWidget {
    Q_OBJECT

public:
    static constexpr double CORNER_RADIUS = 8;
    static constexpr double FILL_OPACITY = 0.2;
    static constexpr double SHADOW_OPACITY = 0.55;
    static constexpr double SHADOW_RADIUS = 3;
    static constexpr double SHADOW_OFFSET_Y = 2;
    static constexpr double STROKE_WIDTH = 1;

    // Takes the layout of the grid over.
    explicit MakeBackgroundChoseIcons(QLayout* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The inner shadow for the size at the ratio; it depends on nothing else.
    QImage innerShadow(qreal devicePixelRatio) const;
};
