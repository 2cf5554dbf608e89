#pragma once

#include "ButtonState.h"
#include "PellumExport.h"

#include <QAbstractButton>
#include <QStringView>
#include <functional>
#include <optional>

// One entry of a menu column (the dashboard's, the settings window's): a symbol and a label on a
// rounded highlight that shows the entry's state. The menu owns the states (MenuRowGroup); the
// entry reports the pointer and taps to it. A button, so that the keyboard and assistive
// technologies can press it: Tab reaches it, Space and Enter press it, and a ring shows focus
// that the keyboard moved here. Each menu draws its own symbol.
class PELLUM_EXPORT MenuRow : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int PADDING = 5;
    static constexpr double CORNER_RADIUS = 5;
    // The desktop's default spacing between the symbol and the label.
    static constexpr int ROW_SPACING = 8;

    // The symbol's room, and the highlight's named colours for each state that shows it.
    struct Look {
        // The symbol's column and height; no column for an entry without a symbol.
        double symbolWidth;
        double symbolHeight;
        QStringView selectedColor;
        QStringView hoveredColor;
    };

    MenuRow(const Look& look, const QString& text, const QFont& font, QWidget* parent = nullptr);

    // Makes the entry one that acts rather than shows a page: a tap runs the action instead of
    // telling tapped().
    void setAction(std::function<void()> action) { action_ = std::move(action); }
    bool hasAction() const { return static_cast<bool>(action_); }

    // The state the menu gave; none given yet shows the highlight as hovered.
    std::optional<ButtonState> rowState() const { return state_; }
    void setState(ButtonState state);
    // Where the label starts, in the entry's coordinates.
    double labelX() const;
    // The symbol's column, in the entry's coordinates.
    QRectF symbolColumn() const;
    // The height that holds the symbol or the label, whichever is taller, with the padding.
    int rowHeight() const;
    // The size that shows the whole label beside the symbol.
    QSize sizeHint() const override;

Q_SIGNALS:
    void hoverChanged(bool inside);
    // A tap on an entry without an action.
    void tapped();

protected:
    // Draws the symbol in its column, over the highlight; nothing by default.
    virtual void paintSymbol(QPainter& painter, const QRectF& column) const;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Look look_;
    std::function<void()> action_;
    std::optional<ButtonState> state_;
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
