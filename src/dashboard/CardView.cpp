/*
 * Lays out and paints a card tile, and keeps its button and popover in step. Two flags do this:
 * isPopoverShown_ is what the button shows, showPopover_ is whether the popover is open. A tap
 * flips the first and makes the second follow; a dismissal by the popover itself clears only the
 * second and starts a short timer, which then resets the button unless a tap has already done so.
 */
#include "CardView.h"

#include "MoreInfoButton.h"
#include "MoreInfoPopover.h"
#include "MouseInsideModifier.h"
#include "NamedColors.h"
#include "TextStyles.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

QFont CardView::titleFont() {
    QFont font = TextStyles::dashboardFontSemibold10();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

CardView::CardView(QString title, QWidget* imageView, QWidget* textView, QWidget* moreInfoView,
                   QWidget* parent)
    : QWidget(parent)
    , title_(std::move(title))
    , imageView_(imageView)
    , textView_(textView) {
    setFixedSize(SIDE, SIDE);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The title is painted by paintEvent and is no widget, so the layout has to keep its height
    // free. The equal stretches then centre the image between title and text.
    stack->addSpacing(titleHeight());
    stack->addStretch(1);
    stack->addWidget(imageView_, 0, Qt::AlignHCenter);
    stack->addStretch(1);
    stack->addWidget(textView_);

    if (moreInfoView != nullptr) {
        // A tap on the card while its popover is open both dismisses the popover and inverts the
        // flag; only a dismissal that no tap accompanies turns the button back here.
        dismissCheck_.setSingleShot(true);
        dismissCheck_.setInterval(DISMISS_CHECK_MS);
        connect(&dismissCheck_, &QTimer::timeout, this, [this] {
            if (!justTapped_) {
                setIsPopoverShown(false);
            }
        });
        popover_ = new MoreInfoPopover(moreInfoView, this);
        connect(popover_, &MoreInfoPopover::dismissed, this, [this] { setShowPopover(false); });
        button_ = new MoreInfoButton(this);
        button_->setAccessibleName(tr("More info about %1").arg(title_));
        connect(button_, &QAbstractButton::clicked, this, &CardView::tap);
        // move() takes the top left corner, so half the button's size is subtracted to put its
        // centre at 91, 91.
        button_->move(SIDE - BUTTON_INSET - button_->width() / 2,
                      SIDE - BUTTON_INSET - button_->height() / 2);
        button_->raise();
    }
    new MouseInsideModifier(*this, [this](bool inside) { setCardHovered(inside); });
}

int CardView::titleHeight() {
    // Rounded up so that the views below never cut into the title: a font height of 12.3 gives 10
    // + 13 = 23.
    return TITLE_TOP_PADDING + static_cast<int>(std::ceil(QFontMetricsF(titleFont()).height()));
}

QWidget* CardView::moreInfoView() const {
    return popover_ != nullptr ? popover_->content() : nullptr;
}

double CardView::outlineOpacity() const {
    return cardHovered_ && popover_ != nullptr ? OUTLINE_OPACITY : 0.0;
}

QPoint CardView::popoverAnchor() const {
    // The point 90, 100 in the card, just under its bottom edge.
    return mapToGlobal(QPoint(static_cast<int>(std::lround(SIDE * ANCHOR_SHARE)), SIDE));
}

void CardView::setCardHovered(bool hovered) {
    if (hovered == cardHovered_) {
        return;
    }
    cardHovered_ = hovered;
    if (button_ != nullptr) {
        button_->setCardHovered(hovered);
    }
    update();
}

void CardView::tap() {
    if (popover_ == nullptr) {
        return;
    }
    // Set before the flags change, so that a dismissal check still pending from this tap's press
    // finds it and leaves the button to the tap.
    justTapped_ = true;
    setIsPopoverShown(!isPopoverShown_);
    setShowPopover(isPopoverShown_);
}

void CardView::setIsPopoverShown(bool shown) {
    if (shown == isPopoverShown_) {
        return;
    }
    isPopoverShown_ = shown;
    // button_ needs no null check here: tap() returns early without a popover, the timer is
    // connected only when there is one, and both are created together.
    button_->setPopoverShown(shown);
    Q_EMIT popoverStateChanged();
}

void CardView::setShowPopover(bool show) {
    if (show == showPopover_) {
        return;
    }
    showPopover_ = show;
    if (showPopover_) {
        // A check left from an earlier dismissal would turn the button of this opening back.
        dismissCheck_.stop();
        popover_->showAt(popoverAnchor());
        // Cleared on opening, not on closing: the check that runs after a closing tap must still
        // see the flag, while the next dismissal must start without it.
        justTapped_ = false;
    } else {
        // showPopover_ is already false here, so a dismissed signal raised by hiding would end at
        // the guard above.
        popover_->hide();
        dismissCheck_.start();
    }
    Q_EMIT popoverStateChanged();
}

void CardView::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears this, and the release then counts
    // as no tap.
    pressed_ = event->button() == Qt::LeftButton;
}

void CardView::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = pressed_ && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tapped) {
        tap();
    }
}

void CardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), CORNER_RADIUS, CORNER_RADIUS);
    painter.fillPath(tile, NamedColors::color(u"cardColor"));
    if (const double opacity = outlineOpacity(); opacity > 0) {
        painter.save();
        painter.setOpacity(opacity);
        QPainterPath outline;
        // A stroke is centred on its path. Moving the path in by half the width, 1, keeps the
        // whole line inside the tile, and the radius shrinks to 9 to stay parallel to the edge.
        const double inset = OUTLINE_WIDTH / 2;
        outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                               CORNER_RADIUS - inset, CORNER_RADIUS - inset);
        painter.strokePath(outline, QPen(NamedColors::color(u"greyIcon"), OUTLINE_WIDTH));
        painter.restore();
    }
    painter.setFont(titleFont());
    painter.setPen(NamedColors::color(u"cardTitleColor"));
    const QFontMetricsF metrics(titleFont());
    painter.drawText(QRectF(0, TITLE_TOP_PADDING, width(), metrics.height()), Qt::AlignHCenter,
                     title_);
}
