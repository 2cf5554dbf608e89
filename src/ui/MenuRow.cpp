/*
 * Lays out and paints one menu entry and turns input into signals. Pointer movement becomes
 * hoverChanged, and a press runs the stored action or, without one, emits tapped; the state to
 * show comes back through setState, which repaints. Painting, size hint and fixed height all
 * derive from the same look, font and padding, so they agree with each other.
 */
#include "MenuRow.h"

#include "MouseInsideModifier.h"
#include "NamedColors.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

MenuRow::MenuRow(const Look& look, const QString& text, const QFont& font, QWidget* parent)
    : QAbstractButton(parent)
    , look_(look) {
    setText(text);
    setFont(font);
    // Reached with Tab; a click does not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    // Needs the font set above, because rowHeight() measures it; the height is fixed here and a
    // later font change does not update it.
    setFixedHeight(rowHeight());
    new MouseInsideModifier(*this, [this](bool inside) { Q_EMIT hoverChanged(inside); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) {
            action_();
            return;
        }
        Q_EMIT tapped();
    });
}

int MenuRow::rowHeight() const {
    // The taller of symbol and label is rounded up before padding: a symbol of 16 and a label of
    // 17.2 give 18 + 2 * 5 = 28.
    const double row = std::max(look_.symbolHeight, QFontMetricsF(font()).height());
    return static_cast<int>(std::ceil(row)) + 2 * PADDING;
}

QSize MenuRow::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(labelX() + metrics.horizontalAdvance(text()) + PADDING)),
            rowHeight()};
}

double MenuRow::labelX() const {
    // A symbol 20 wide puts the label at 5 + 20 + 8 = 33; without a symbol the spacing goes too
    // and it starts at 5.
    return PADDING + (look_.symbolWidth > 0 ? look_.symbolWidth + ROW_SPACING : 0.0);
}

QRectF MenuRow::symbolColumn() const {
    return {double(PADDING), 0.0, look_.symbolWidth, double(height())};
}

void MenuRow::setState(ButtonState state) {
    // An empty optional equals no state, so the first state given is always stored and painted,
    // even none.
    if (state_ == state) {
        return;
    }
    state_ = state;
    update();
}

void MenuRow::keyPressEvent(QKeyEvent* event) {
    // Space presses every button; Enter presses the entries too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void MenuRow::paintSymbol(QPainter&, const QRectF&) const {}

void MenuRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    // An empty optional also differs from none, so an entry without a state gets here and takes
    // the hovered colour.
    if (state_ != ButtonState::none) {
        QPainterPath highlight;
        highlight.addRoundedRect(bounds, CORNER_RADIUS, CORNER_RADIUS);
        painter.fillPath(highlight,
                         NamedColors::color(state_ == ButtonState::selected ? look_.selectedColor
                                                                            : look_.hoveredColor));
    }
    if (look_.symbolWidth > 0) {
        painter.save();
        paintSymbol(painter, symbolColumn());
        painter.restore();
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(
        QRectF(labelX(), PADDING, width() - labelX() - PADDING, height() - 2 * PADDING),
        Qt::AlignLeading | Qt::AlignVCenter, text());
    if (hasFocus() && keyboardFocus_) {
        QPainterPath ring;
        ring.addRoundedRect(bounds.adjusted(1, 1, -1, -1), CORNER_RADIUS, CORNER_RADIUS);
        painter.strokePath(ring, QPen(palette().color(QPalette::Highlight), 2));
    }
}

void MenuRow::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
