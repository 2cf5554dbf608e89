#pragma once

#include <QWidget>

class QBoxLayout;

// The card of a settings section: its content padded by 15 points on a rounded, outlined fill
// that takes the full width it is given. A section is a card whose layout holds its content.
class MakeBackgroundRectangle : public QWidget {
    Q_OBJECT

public:
    static constexpr int PADDING = 15;
    static constexpr double CORNER_RADIUS = 8;
    static constexpr double BORDER_WIDTH = 0.5;

    // Takes the layout of the section's content over and pads it.
    explicit MakeBackgroundRectangle(QBoxLayout* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
