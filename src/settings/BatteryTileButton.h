#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// The battery tile of the General page: a white battery on a green tile that grows by a tenth
// while the pointer is over it. Pressing it opens the desktop's power settings.
class BatteryTileButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double HOVERED_SCALE = 1.1;
    static constexpr int ANIMATION_MS = 200;
    // Room around the 28-point tile for it to grow and cast its shadow.
    static constexpr int MARGIN = 3;

    explicit BatteryTileButton(QWidget* parent = nullptr);

    bool hovered() const { return hovered_; }
    // The scale the tile is drawn at now; it moves to the hovered or resting scale.
    double scale() const { return scale_.currentValue().toDouble(); }
    double targetScale() const { return hovered_ ? HOVERED_SCALE : 1.0; }
    QRectF tileRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void setHovered(bool hovered);

    bool hovered_ = false;
    QVariantAnimation scale_;
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
