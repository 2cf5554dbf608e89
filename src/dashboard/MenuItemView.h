#pragma once

#include "ButtonState.h"
#include "DashboardMenuButton.h"

#include <QWidget>
#include <functional>
#include <optional>

// One entry of the dashboard's menu: a symbol and a spaced-out label on a rounded fill that
// shows whether the entry is selected or hovered. The menu owns the states; the entry reports
// the pointer and taps to it.
class MenuItemView : public QWidget {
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
    const QString& text() const { return text_; }
    ButtonState state() const { return state_; }
    // Where the label starts, in the entry's coordinates.
    double labelX() const;

    void setState(ButtonState state);

Q_SIGNALS:
    void hoverChanged(bool inside);
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static QFont labelFont();

    DashboardMenuButton button_;
    std::optional<QString> image_;
    int sizeAdjust_;
    QString text_;
    ButtonState state_ = ButtonState::none;
    bool pressed_ = false;
};
