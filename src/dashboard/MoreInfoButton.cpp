/*
 * Draws a card's round button and keeps the state behind its look. The card reports hovering and
 * the popover's state through the two setters, which ignore repeated values, update the symbol and
 * ask for a repaint. The paint code then derives glyph, size and disc opacity from those flags.
 */
#include "MoreInfoButton.h"

#include "NamedColors.h"
#include "SymbolImageView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Leaves room for the focus ring: its radius of 7.5 + 1.5 = 9 plus half the pen's width reaches
// 9.75 from the centre, within the 11 available.
constexpr int SIDE = 22;

} // namespace

MoreInfoButton::MoreInfoButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(SIDE, SIDE);
    // A tap anywhere on the card is the card's; the pointer passes through to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
}

void MoreInfoButton::setCardHovered(bool hovered) {
    if (hovered == cardHovered_) {
        return;
    }
    cardHovered_ = hovered;
    // True on entry only. Leaving the card skips the bounce and just repaints the disc at its
    // lower opacity.
    if (cardHovered_ && !lastCardHover_) {
        cardHoverEntered_ = !cardHoverEntered_;
        symbol_.bounce();
    }
    lastCardHover_ = cardHovered_;
    update();
}

void MoreInfoButton::setPopoverShown(bool shown) {
    if (shown == isPopoverShown_) {
        return;
    }
    isPopoverShown_ = shown;
    symbol_.replace();
    update();
}

void MoreInfoButton::keyPressEvent(QKeyEvent* event) {
    // QAbstractButton reacts to Space by itself; Return and Enter are turned into a click here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QString MoreInfoButton::symbolName() const {
    return isPopoverShown_ ? QStringLiteral("xmark") : QStringLiteral("chevron.down");
}

double MoreInfoButton::symbolPointSize() const {
    return isPopoverShown_ ? 9.5 : 10;
}

void MoreInfoButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);

    // Save and restore confine the disc's opacity and brush to the disc; the ring would otherwise
    // be faint and filled.
    painter.save();
    painter.setOpacity(discOpacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(NamedColors::color(u"greyIcon"));
    painter.drawEllipse(centre, DISC_DIAMETER / 2, DISC_DIAMETER / 2);
    painter.restore();
    // keyboardFocus_ is not reset when focus leaves, hence the additional hasFocus() check.
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawEllipse(centre, DISC_DIAMETER / 2 + 1.5, DISC_DIAMETER / 2 + 1.5);
    }

    symbol_.draw(painter, symbolName(), centre + QPointF(0.5, 0.5),
                 SymbolImageView::sideFor(symbolPointSize()), palette().color(QPalette::WindowText),
                 GLYPH_OPACITY);
}

void MoreInfoButton::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
