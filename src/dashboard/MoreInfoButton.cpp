/*
 * Draws a small disc with a symbol and runs two animations on it: a bounce when the card becomes
 * hovered and a growth when the symbol changes. The card's state comes in through setCardHovered()
 * and setPopoverShown(), which ignore repeated values. Each animation step only asks for a
 * repaint, and paintEvent() works out position, size and opacity from the current animation
 * values.
 */
#include "MoreInfoButton.h"

#include "NamedColors.h"
#include "SymbolCatalogue.h"
#include "SymbolImageView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace {

// The highest point of the bounce, in widget coordinates.
constexpr double BOUNCE_HEIGHT = 2.5;
constexpr int SIDE = 22;

} // namespace

MoreInfoButton::MoreInfoButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(SIDE, SIDE);
    // A tap anywhere on the card is the card's; the pointer passes through to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    for (QVariantAnimation* animation : {&bounce_, &replace_}) {
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        connect(animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    bounce_.setDuration(ANIMATION_MS);
    replace_.setDuration(ANIMATION_MS / 2);
    // Both animations start out at their end, where the value is 1. At 0 the symbol would be drawn
    // at half size until the popover was first shown.
    bounce_.setCurrentTime(ANIMATION_MS);
    replace_.setCurrentTime(ANIMATION_MS / 2);
}

void MoreInfoButton::setCardHovered(bool hovered) {
    if (hovered == cardHovered_) {
        return;
    }
    cardHovered_ = hovered;
    // Only entering bounces; leaving just changes the disc's opacity.
    if (cardHovered_ && !lastCardHover_) {
        cardHoverEntered_ = !cardHoverEntered_;
        // start() does nothing on a running animation, so stopping first lets a quick re-entry
        // bounce from the beginning.
        bounce_.stop();
        bounce_.start();
    }
    lastCardHover_ = cardHovered_;
    update();
}

void MoreInfoButton::setPopoverShown(bool shown) {
    if (shown == isPopoverShown_) {
        return;
    }
    isPopoverShown_ = shown;
    // Runs for opening and closing alike, as each of them swaps the symbol.
    replace_.stop();
    replace_.start();
    update();
}

void MoreInfoButton::keyPressEvent(QKeyEvent* event) {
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

    painter.save();
    painter.setOpacity(discOpacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(NamedColors::color(u"greyIcon"));
    painter.drawEllipse(centre, DISC_DIAMETER / 2, DISC_DIAMETER / 2);
    // Besides the opacity, this brings back the empty brush, so the focus ring below is an outline
    // and not a filled disc.
    painter.restore();
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawEllipse(centre, DISC_DIAMETER / 2 + 1.5, DISC_DIAMETER / 2 + 1.5);
    }

    // Half a sine wave: the lift is 0 at the start, 2.5 at the middle and 0 again at the end, so
    // the symbol comes to rest where it began.
    const double bounce = std::sin(M_PI * bounce_.currentValue().toDouble()) * BOUNCE_HEIGHT;
    // The new symbol grows in from half its size as it replaces the old one.
    const double replace = 0.5 + 0.5 * replace_.currentValue().toDouble();
    const double side = SymbolImageView::sideFor(symbolPointSize()) * replace;
    // The size is taken off around the centre, so the symbol grows evenly on all sides. The bounce
    // is subtracted because y grows downward.
    const QRectF glyph(centre.x() + 0.5 - side / 2, centre.y() + 0.5 - side / 2 - bounce, side,
                       side);
    // The symbol fades in as it grows, from 0.5 * 0.5 = 0.25 to 0.5.
    painter.setOpacity(GLYPH_OPACITY * replace);
    SymbolCatalogue::shared().draw(painter, symbolName(), glyph,
                                   palette().color(QPalette::WindowText));
}

void MoreInfoButton::focusInEvent(QFocusEvent* event) {
    // Remembers how the focus came, for paintEvent() to decide on the ring.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
