#pragma once

#include "ButtonState.h"
#include "DashboardMenuButton.h"

#include <QAbstractButton>
#include <functional>
#include <optional>

// One entry of the dashboard's menu: a symbol and a spaced-out label on a rounded fill that
// shows whether the entry is selected or hovered. The menu owns the states; the entry reports
// the pointer and taps to it. A button, so that the keyboard and assistive technologies can
// press it.
class MenuItemView : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double SYMBOL_BASE_SIZE = 11;
    static constexpr int SYMBOL_COLUMN_WIDTH = 18;
    static constexpr int PADDING = 5;
    static constexpr double CORNER_RADIUS = 5;
    static constexpr double LETTER_SPACING = 1.5;

    MenuItemView(DashboardMenuButton button, std::optional<QString> image, int sizeAdjust,
                 QString text, QWidget* parent = nullptr);

    DashboardMenuButton button() const { return button_; }
    const std::optional<QString>& image() const { return image_; }
    double symbolPointSize() const { return SYMBOL_BASE_SIZE + sizeAdjust_; }
    ButtonState state() const { return state_; }
    // Where the label starts, in the entry's coordinates.
    double labelX() const;

    void setState(ButtonState state);

Q_SIGNALS:
    void hoverChanged(bool inside);
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    static QFont labelFont();

    DashboardMenuButton button_;
    std::optional<QString> image_;
    int sizeAdjust_;
    ButtonState state_ = ButtonState::none;
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
