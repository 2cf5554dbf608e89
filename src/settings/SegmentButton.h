#pragma once

#include <QAbstractButton>

// One segment of a segmented control: a checkable, mutually exclusive button drawn as a part of
// one rounded bar, the checked segment raised. Assistive technologies see a radio button.
class SegmentButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Position { first, middle, last };

    static constexpr int HEIGHT = 22;
    static constexpr double CORNER_RADIUS = 6;

    SegmentButton(const QString& text, Position position, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Position position_;
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
