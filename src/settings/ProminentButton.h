#pragma once

#include <QAbstractButton>
#include <functional>

// A filled, rounded push button in an accent colour with white text: the prominent button of a
// confirmation.
class ProminentButton : public QAbstractButton {
    Q_OBJECT

public:
    using ColorSource = std::function<QColor()>;

    static constexpr int HEIGHT = 22;
    static constexpr int HORIZONTAL_PADDING = 10;
    static constexpr double CORNER_RADIUS = 6;

    ProminentButton(const QString& text, ColorSource tint, QWidget* parent = nullptr);

    QColor tint() const { return tint_(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ColorSource tint_;
};
