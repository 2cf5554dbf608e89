/*
 * Supplies what a dashboard menu entry adds to MenuRow: the measurements and fill names, the
 * label's font and the drawing of the symbol. The row's state decides how strongly the symbol is
 * drawn.
 */
#include "MenuItemView.h"

#include "SymbolCatalogue.h"
#include "SymbolImageView.h"
#include "TextStyles.h"

#include <QPainter>

namespace {

constexpr double SELECTED_SYMBOL_OPACITY = 1.0;
constexpr double IDLE_SYMBOL_OPACITY = 0.7;

QFont labelFont() {
    // A copy, so the letter spacing does not spread to other users of the shared style.
    QFont font = TextStyles::dashboardFontSemibold9();
    font.setLetterSpacing(QFont::AbsoluteSpacing, MenuItemView::LETTER_SPACING);
    return font;
}

MenuRow::Look look(bool hasSymbol, double symbolPointSize) {
    return {hasSymbol ? double(MenuItemView::SYMBOL_COLUMN_WIDTH) : 0.0,
            hasSymbol ? SymbolImageView::sideFor(symbolPointSize) : 0.0, u"menuSelected",
            u"menuHovered"};
}

} // namespace

MenuItemView::MenuItemView(DashboardMenuButton button, std::optional<QString> image, int sizeAdjust,
                           QString text, QWidget* parent)
    : MenuRow(look(image.has_value(), SYMBOL_BASE_SIZE + sizeAdjust), text, labelFont(), parent)
    , button_(button)
    , image_(std::move(image))
    , sizeAdjust_(sizeAdjust) {
    setState(ButtonState::none);
}

// Dereferences image_ without a check, so it may be called only for an entry that has a symbol.
void MenuItemView::paintSymbol(QPainter& painter, const QRectF& column) const {
    const double side = SymbolImageView::sideFor(symbolPointSize());
    painter.setOpacity(state() == ButtonState::selected ? SELECTED_SYMBOL_OPACITY
                                                        : IDLE_SYMBOL_OPACITY);
    SymbolCatalogue::shared().draw(
        painter, *image_,
        QRectF(column.x() + (column.width() - side) / 2, (column.height() - side) / 2, side, side),
        palette().color(QPalette::WindowText));
}
