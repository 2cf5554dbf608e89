/*
 * Supplies what a settings menu entry adds to its MenuRow base. The constructor hands the base a
 * look, whose tile size and highlight colours are settled once, and the paintSymbol override then
 * draws the tile in the place that tileRect() works out. An entry built without an image gets a
 * symbol size of zero and an empty rectangle.
 */
#include "SettingsMenuItemView.h"

#include "SettingsTilePainter.h"
#include "TextStyles.h"

namespace {

MenuRow::Look look(bool hasTile) {
    const double tile = hasTile ? SettingsTilePainter::SIDE : 0.0;
    // Hovered and selected entries look the same.
    return {tile, tile, u"settingsMenuSelected", u"settingsMenuSelected"};
}

} // namespace

SettingsMenuItemView::SettingsMenuItemView(SettingsMenuButton button, std::optional<QString> image,
                                           ColorSource color, const QString& text,
                                           std::function<void()> customOnTap, QWidget* parent)
    : MenuRow(look(image.has_value()), text, TextStyles::settingsFontRegular13(), parent)
    , button_(button)
    , image_(std::move(image))
    , color_(std::move(color)) {
    setAction(std::move(customOnTap));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRectF SettingsMenuItemView::tileRect() const {
    if (!image_) {
        return {};
    }
    const QRectF column = symbolColumn();
    const double side = SettingsTilePainter::SIDE;
    // The tile starts at the column's left edge and is centred in its height: a column 40 high
    // puts the 28-point tile at y = 6.
    return {column.x(), (column.height() - side) / 2, side, side};
}

void SettingsMenuItemView::paintSymbol(QPainter& painter, const QRectF&) const {
    SettingsTilePainter::paint(painter, tileRect(), *image_, color(),
                               SettingsTilePainter::Fill::gradient,
                               SettingsTilePainter::Shadow::squareOnly);
}
