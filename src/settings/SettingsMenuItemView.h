#pragma once

#include "ButtonState.h"
#include "SettingsMenuButton.h"

#include <QAbstractButton>
#include <functional>
#include <optional>

// One entry of the settings menu: a coloured tile with a white symbol beside the label, on a
// rounded highlight that shows unless the entry is idle. The menu owns the states; the entry
// reports the pointer and taps to it. A button, so that the keyboard and assistive technologies
// can press it.
class SettingsMenuItemView : public QAbstractButton {
    Q_OBJECT

public:
    using ColorSource = std::function<QColor()>;

    static constexpr int PADDING = 5;
    static constexpr double HIGHLIGHT_RADIUS = 5;
    // The desktop's default spacing between the tile and the label.
    static constexpr int ROW_SPACING = 8;

    // customOnTap, when given, runs on a tap instead of tapped().
    SettingsMenuItemView(SettingsMenuButton button, std::optional<QString> image, ColorSource color,
                         const QString& text, std::function<void()> customOnTap = {},
                         QWidget* parent = nullptr);

    SettingsMenuButton button() const { return button_; }
    const std::optional<QString>& image() const { return image_; }
    QColor color() const { return color_(); }
    bool hasCustomOnTap() const { return static_cast<bool>(customOnTap_); }
    // No state recorded shows the highlight too, as hovered and selected do.
    std::optional<ButtonState> state() const { return state_; }
    double highlightOpacity() const { return state_ == ButtonState::none ? 0.0 : 1.0; }
    // The tile's square, in the entry's coordinates; empty without a tile.
    QRectF tileRect() const;
    double labelX() const;

    void setState(ButtonState state);

    QSize sizeHint() const override;

Q_SIGNALS:
    void hoverChanged(bool inside);
    // A tap on an entry without a custom action.
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    SettingsMenuButton button_;
    std::optional<QString> image_;
    ColorSource color_;
    std::function<void()> customOnTap_;
    std::optional<ButtonState> state_;
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
