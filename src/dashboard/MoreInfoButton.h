#pragma once

#include "BouncingSymbol.h"

#include <QAbstractButton>

// The small round button in a card's lower right corner: a chevron that turns into a cross while
// the card's popover is shown, bouncing once each time the pointer enters the card. The card
// handles the pointer's taps; the keyboard and assistive technologies press the button itself.
class MoreInfoButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double DISC_DIAMETER = 15;
    static constexpr double GLYPH_OPACITY = 0.5;

    explicit MoreInfoButton(QWidget* parent = nullptr);

    void setCardHovered(bool hovered);
    void setPopoverShown(bool shown);

    bool cardHovered() const { return cardHovered_; }
    bool isPopoverShown() const { return isPopoverShown_; }
    // Toggled on each entry of the pointer into the card; each toggle plays one bounce.
    bool cardHoverEntered() const { return cardHoverEntered_; }
    QString symbolName() const;
    double symbolPointSize() const;
    double discOpacity() const { return cardHovered_ ? 0.2 : 0.1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool cardHovered_ = false;
    bool isPopoverShown_ = false;
    bool cardHoverEntered_ = false;
    bool lastCardHover_ = false;
    BouncingSymbol symbol_{*this};
    // A focus ring only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
};
