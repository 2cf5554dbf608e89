#include "MenuItemView.h"

#include "MouseInsideModifier.h"
#include "NamedColors.h"
#include "SymbolCatalogue.h"
#include "SymbolImageView.h"
#include "TextStyles.h"

#include <QFontMetricsF>
#include <QMouseEvent>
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
    : QWidget(parent)
    , button_(button)
    , image_(std::move(image))
    , sizeAdjust_(sizeAdjust)
    , text_(std::move(text)) {
    const double symbolHeight = image_ ? SymbolImageView::sideFor(symbolPointSize()) : 0.0;
    const double rowHeight = std::max(symbolHeight, QFontMetricsF(labelFont()).height());
    setFixedHeight(static_cast<int>(std::ceil(rowHeight)) + 2 * PADDING);
    new MouseInsideModifier(*this, [this](bool inside) { Q_EMIT hoverChanged(inside); });
}

QFont MenuItemView::labelFont() {
    QFont font = TextStyles::dashboardFontSemibold9();
    font.setLetterSpacing(QFont::AbsoluteSpacing, LETTER_SPACING);
    return font;
}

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

void MenuItemView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void MenuItemView::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tap) {
        Q_EMIT tapped();
    }
}

void MenuItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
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
        painter.save();
        painter.setOpacity(state_ == ButtonState::selected ? SELECTED_SYMBOL_OPACITY
                                                           : IDLE_SYMBOL_OPACITY);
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
        Qt::AlignLeading | Qt::AlignVCenter, text_);
}
