/*
 * Draws one menu entry and turns input into signals. The mouse, Space and Enter all end in the
 * button's clicked signal, which is passed on as tapped, while the pointer's coming and going is
 * reported as hoverChanged. The entry doesn't change its own state on either; it waits for
 * setState(), which repaints it. The sizes used for the fixed height are the same ones that
 * paintEvent() draws with.
 */
#include "MenuItemView.h"

#include "MouseInsideModifier.h"
#include "NamedColors.h"
#include "SymbolCatalogue.h"
#include "SymbolImageView.h"
#include "TextStyles.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <cmath>

namespace {

constexpr double SELECTED_SYMBOL_OPACITY = 1.0;
constexpr double IDLE_SYMBOL_OPACITY = 0.7;
// The desktop's default spacing between the symbol and the label.
constexpr int ROW_SPACING = 8;

} // namespace

MenuItemView::MenuItemView(DashboardMenuButton button, std::optional<QString> image, int sizeAdjust,
                           QString text, QWidget* parent)
    : QAbstractButton(parent)
    , button_(button)
    , image_(std::move(image))
    , sizeAdjust_(sizeAdjust) {
    setText(text);
    // Reached with Tab; a click does not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    // The taller of symbol and label sets the height, rounded up so that neither is cut. A row of
    // 17.2 becomes 18, plus 5 of padding above and below, which makes 28.
    const double symbolHeight = image_ ? SymbolImageView::sideFor(symbolPointSize()) : 0.0;
    const double rowHeight = std::max(symbolHeight, QFontMetricsF(labelFont()).height());
    setFixedHeight(static_cast<int>(std::ceil(rowHeight)) + 2 * PADDING);
    new MouseInsideModifier(*this, [this](bool inside) { Q_EMIT hoverChanged(inside); });
    connect(this, &QAbstractButton::clicked, this, &MenuItemView::tapped);
}

QFont MenuItemView::labelFont() {
    QFont font = TextStyles::dashboardFontSemibold9();
    font.setLetterSpacing(QFont::AbsoluteSpacing, LETTER_SPACING);
    return font;
}

// With a symbol the label starts at 5 + 18 + 8 = 31, without one at 5.
double MenuItemView::labelX() const {
    return PADDING + (image_ ? SYMBOL_COLUMN_WIDTH + ROW_SPACING : 0);
}

void MenuItemView::setState(ButtonState state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    update();
}

void MenuItemView::keyPressEvent(QKeyEvent* event) {
    // Space presses every button; Enter presses the entries too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked and so tapped, just as a mouse press and release would.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void MenuItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An idle entry gets no fill and shows what lies behind it.
    if (state_ != ButtonState::none) {
        QPainterPath background;
        background.addRoundedRect(QRectF(rect()), CORNER_RADIUS, CORNER_RADIUS);
        painter.fillPath(
            background,
            NamedColors::color(state_ == ButtonState::selected ? u"menuSelected" : u"menuHovered"));
    }
    const QColor label = palette().color(QPalette::WindowText);
    if (image_) {
        const double side = SymbolImageView::sideFor(symbolPointSize());
        // Saved and restored so that the symbol's opacity doesn't carry over to the label.
        painter.save();
        painter.setOpacity(state_ == ButtonState::selected ? SELECTED_SYMBOL_OPACITY
                                                           : IDLE_SYMBOL_OPACITY);
        // The symbol is centred in its column, so symbols of different sizes line up. A side of 14
        // starts at 5 + (18 - 14) / 2 = 7.
        SymbolCatalogue::shared().draw(
            painter, *image_,
            QRectF(PADDING + (SYMBOL_COLUMN_WIDTH - side) / 2, (height() - side) / 2, side, side),
            label);
        painter.restore();
    }
    painter.setFont(labelFont());
    painter.setPen(label);
    painter.drawText(
        QRectF(labelX(), PADDING, width() - labelX() - PADDING, height() - 2 * PADDING),
        Qt::AlignLeading | Qt::AlignVCenter, text());
    // Both tests are needed, as keyboardFocus_ keeps its value after the focus has gone.
    if (hasFocus() && keyboardFocus_) {
        QPainterPath ring;
        // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole ring inside
        // the widget.
        ring.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CORNER_RADIUS, CORNER_RADIUS);
        painter.strokePath(ring, QPen(palette().color(QPalette::Highlight), 2));
    }
}

void MenuItemView::focusInEvent(QFocusEvent* event) {
    // Focus that comes for another reason, such as the window becoming active again, turns the
    // ring off.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
