/*
 * Makes a plain label selectable and adds a focus ring for keyboard users. The reason for the
 * latest focus gain is kept in keyboardFocus_, which decides both the selection of the whole text
 * and whether painting adds the ring.
 */
#include "VersionLineView.h"

#include "TextStyles.h"

#include <QFocusEvent>
#include <QPainter>

VersionLineView::VersionLineView(const QString& text, int bottomPadding, QWidget* parent)
    : QLabel(text, parent)
    , bottomPadding_(bottomPadding) {
    setTextFormat(Qt::PlainText);
    setFont(TextStyles::settingsFontRegular10());
    setAlignment(Qt::AlignCenter);
    // Room for the focus ring beside the text, and the padding below it.
    setContentsMargins(3, 1, 3, 1 + bottomPadding_);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
}

void VersionLineView::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus() && keyboardFocus_) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // Insetting by 0.75, half the pen's width, keeps the stroke inside the widget; the bottom
        // edge also moves up by the padding, so the ring surrounds the text alone.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75 - bottomPadding_),
                                3, 3);
    }
}

void VersionLineView::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // Focus from a click or from the window becoming active clears the flag, so no ring is drawn.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (keyboardFocus_) {
        setSelection(0, static_cast<int>(text().size()));
    }
    update();
}

void VersionLineView::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    // The flag may stay true here; hasFocus() is now false, so this repaint removes the ring.
    update();
}
