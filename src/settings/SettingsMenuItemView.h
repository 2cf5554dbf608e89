#pragma once

#include "MenuRow.h"
#include "SettingsMenuButton.h"

#include <functional>
#include <optional>

// One entry of the settings menu: a coloured tile with a white symbol beside the label, on a
// rounded highlight that shows unless the entry is idle.
class SettingsMenuItemView : public MenuRow {
    Q_OBJECT

public:
    using ColorSource = std::function<QColor()>;

    // customOnTap, when given, runs on a tap instead of tapped().
    SettingsMenuItemView(SettingsMenuButton button, std::optional<QString> image, ColorSource color,
                         const QString& text, std::function<void()> customOnTap = {},
                         QWidget* parent = nullptr);

    SettingsMenuButton button() const { return button_; }
    const std::optional<QString>& image() const { return image_; }
    QColor color() const { return color_(); }
    bool hasCustomOnTap() const { return hasAction(); }
    // No state recorded shows the highlight too, as hovered and selected do.
    std::optional<ButtonState> state() const { return rowState(); }
    double highlightOpacity() const { return state() == ButtonState::none ? 0.0 : 1.0; }
    // The tile's square, in the entry's coordinates; empty without a tile.
    QRectF tileRect() const;

protected:
    void paintSymbol(QPainter& painter, const QRectF& column) const override;

private:
    SettingsMenuButton button_;
    std::optional<QString> image_;
    ColorSource color_;
};
