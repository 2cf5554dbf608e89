#pragma once

#include "DashboardMenuButton.h"
#include "MenuRow.h"

#include <optional>

// One entry of the dashboard's menu: a symbol and a spaced-out label on a rounded fill that
// shows whether the entry is selected or hovered.
class MenuItemView : public MenuRow {
    Q_OBJECT

public:
    static constexpr double SYMBOL_BASE_SIZE = 11;
    static constexpr int SYMBOL_COLUMN_WIDTH = 18;
    static constexpr double LETTER_SPACING = 1.5;

    MenuItemView(DashboardMenuButton button, std::optional<QString> image, int sizeAdjust,
                 QString text, QWidget* parent = nullptr);

    DashboardMenuButton button() const { return button_; }
    const std::optional<QString>& image() const { return image_; }
    double symbolPointSize() const { return SYMBOL_BASE_SIZE + sizeAdjust_; }
    ButtonState state() const { return rowState().value_or(ButtonState::none); }

protected:
    void paintSymbol(QPainter& painter, const QRectF& column) const override;

private:
    DashboardMenuButton button_;
    std::optional<QString> image_;
    int sizeAdjust_;
};
