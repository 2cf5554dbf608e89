/*
 * Paints a fixed-size picture of a panel strip and, over it, the status item's content. Each paint
 * looks up the appearance again to pick the picture and the item's colour, so a repaint is enough
 * to follow a change of appearance. The item view is owned here and has to exist, since both
 * placing and painting dereference it.
 */
#include "SettingsMBIMockupView.h"

#include "NamedColors.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// The panels of the two pictures and their foregrounds; the pictures are drawn with these.
constexpr QRgb LIGHT_PANEL = 0xEBEBED;
constexpr QRgb LIGHT_INK = 0x2E3436;
constexpr QRgb DARK_PANEL = 0x242428;
constexpr QRgb DARK_INK = 0xEEEEEC;

// Both pictures are loaded on the first call and then shared by all mockups, so a repaint parses
// nothing. A name without ".dark." gets the light one.
QSvgRenderer& renderer(const QString& resource) {
    static QSvgRenderer light(QStringLiteral(":/images/mockupMenuBarPreview.light.svg"));
    static QSvgRenderer dark(QStringLiteral(":/images/mockupMenuBarPreview.dark.svg"));
    return resource.contains(QLatin1String(".dark.")) ? dark : light;
}

} // namespace

SettingsMBIMockupView::SettingsMBIMockupView(std::unique_ptr<MenuBarHostFormView> itemView,
                                             QWidget* parent)
    : QWidget(parent)
    , itemView_(std::move(itemView)) {
    setFixedSize(PICTURE_SIZE);
}

QColor SettingsMBIMockupView::panelColor() {
    return QColor::fromRgb(NamedColors::currentAppearance() == Appearance::dark ? DARK_PANEL
                                                                                : LIGHT_PANEL);
}

QColor SettingsMBIMockupView::inkColor() {
    return QColor::fromRgb(NamedColors::currentAppearance() == Appearance::dark ? DARK_INK
                                                                                : LIGHT_INK);
}

QString SettingsMBIMockupView::pictureResource() {
    return NamedColors::currentAppearance() == Appearance::dark
               ? QStringLiteral(":/images/mockupMenuBarPreview.dark.svg")
               : QStringLiteral(":/images/mockupMenuBarPreview.light.svg");
}

QRectF SettingsMBIMockupView::itemRect() const {
    const QSizeF size = itemView_->size();
    const double height = std::max(size.height(), ITEM_MINIMUM_HEIGHT);
    // In the 200 by 60 picture this is (95, 23). A 40 by 16 item then starts at x = 95 - 20 = 75;
    // its frame is 22 high from y = 12, and half of the spare 6 puts the item's top at 15.
    const QPointF centre(width() / 2.0 - ITEM_SHIFT_LEFT, this->height() / 2.0 - ITEM_SHIFT_UP);
    // The content is centred in its frame, which is at least the minimum height.
    return {centre.x() - size.width() / 2, centre.y() - height / 2 + (height - size.height()) / 2,
            size.width(), size.height()};
}

void SettingsMBIMockupView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn as vectors at the screen's ratio, so the picture stays sharp on HiDPI screens.
    renderer(pictureResource()).render(&painter, QRectF(rect()));
    // Drawn after the picture, which would otherwise cover it.
    itemView_->draw(painter, itemRect().topLeft(), DrawContext{inkColor()});
}
