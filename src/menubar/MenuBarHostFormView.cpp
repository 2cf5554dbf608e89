/*
 * Draws the status item's elements in one of two ways: an icon with a label beside it, or a single
 * square picture. The form chosen at construction steers size(), draw(), drawn() and labelText()
 * alike. Both drawing paths take their measures from size(), render pictures in device pixels and
 * snap them to the pixel grid, so a change to size() also moves or scales what is drawn.
 */
#include "MenuBarHostFormView.h"

#include "MenuBarItemProvider.h"
#include "MenuBarSquareIcon.h"
#include "MenuBarSymbolicIcon.h"
#include "StatusItem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

// The point on the device's pixel grid nearest to `point`, so that a picture of whole device
// pixels lands on them one for one.
QPointF snapped(const QPointF& point, qreal ratio) {
    // At ratio 2, an x of 3.3 is 6.6 device pixels, rounds to 7 and comes back as 3.5.
    return {std::round(point.x() * ratio) / ratio, std::round(point.y() * ratio) / ratio};
}

qreal deviceRatio(const QPainter& painter) {
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace

MenuBarHostFormView::MenuBarHostFormView(MenuBarElements shown, std::unique_ptr<Drawable> icon,
                                         StatusItemForm form, int cellPixels, double hostRatio,
                                         std::optional<QFont> labelFont)
    : shown_(std::move(shown))
    , icon_(std::move(icon))
    , form_(form)
    , cellPixels_(std::max(1, cellPixels))
    , hostRatio_(std::max(1.0, hostRatio))
    , labelFont_(labelFont ? *labelFont : desktopLabelFont()) {}

// Takes the first listed size that covers the cell, which relies on SQUARE_SIZES being in
// ascending order. A cell larger than all of them gets the last one.
int MenuBarHostFormView::squarePixels(int cellPixels) {
    for (const int pixels : StatusItem::SQUARE_SIZES) {
        if (pixels >= cellPixels) {
            return pixels;
        }
    }
    return std::end(StatusItem::SQUARE_SIZES)[-1];
}

MenuBarElements MenuBarHostFormView::drawn() const {
    if (form_ == StatusItemForm::symbolicIconWithLabel) {
        return shown_;
    }
    // The same pixel size as in drawSquare(), so the answer fits the picture: a cell of 22 at a
    // host ratio of 1.5 asks for 33.
    return MenuBarSquareIcon::drawn(shown_,
                                    squarePixels(int(std::lround(cellPixels_ * hostRatio_))));
}

QString MenuBarHostFormView::labelText() const {
    return form_ == StatusItemForm::symbolicIconWithLabel ? MenuBarItemProvider::label(shown_)
                                                          : QString();
}

QFont MenuBarHostFormView::desktopLabelFont() {
    const QFont desktop = QGuiApplication::font();
    QFont font(desktop.family());
    // The shell sizes its texts in points at 96 dots per inch.
    font.setPixelSize(desktop.pixelSize() > 0 ? desktop.pixelSize()
                                              : int(std::lround(desktop.pointSizeF() * 96 / 72)));
    font.setWeight(QFont::Bold);
    return font;
}

QSizeF MenuBarHostFormView::size() const {
    if (form_ != StatusItemForm::symbolicIconWithLabel) {
        // The cell is capped at SIZE before the zoom, so larger cells do not make the square grow
        // further.
        const double side = std::min(double(cellPixels_), MenuBarSquareIcon::SIZE) * SQUARE_ZOOM;
        return {side, side};
    }
    const QString label = labelText();
    const double cell = cellPixels_;
    if (label.isEmpty()) {
        return {cell, cell};
    }
    const QFontMetricsF metrics(labelFont_);
    // The taller of cell and text sets the height, and drawLabelled() centres both in it.
    return {cell + LABEL_SPACING + metrics.horizontalAdvance(label),
            std::max(cell, metrics.height())};
}

void MenuBarHostFormView::draw(QPainter& painter, const QPointF& origin,
                               const DrawContext& context) const {
    if (form_ == StatusItemForm::symbolicIconWithLabel) {
        drawLabelled(painter, origin, context.textColor);
    } else {
        drawSquare(painter, origin);
    }
}

void MenuBarHostFormView::drawSquare(QPainter& painter, const QPointF& origin) const {
    const qreal ratio = deviceRatio(painter);
    // `picked` is the size chosen for the host's cell, `pixels` the size the square takes up on
    // this device.
    const int picked = squarePixels(int(std::lround(cellPixels_ * hostRatio_)));
    const int pixels = int(std::lround(size().width() * ratio));
    QImage square;
    // From SIZE upwards the picture is rendered directly at the final size. A smaller one is
    // rendered at the picked size and enlarged without smoothing, so its own pixels stay visible
    // as hard-edged blocks.
    if (picked >= MenuBarSquareIcon::SIZE) {
        square = MenuBarSquareIcon::render(shown_, icon_.get(), pixels);
    } else {
        square = MenuBarSquareIcon::render(shown_, icon_.get(), picked)
                     .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // Without the ratio, each image pixel would count as a whole point and the square would come
    // out too large on a dense screen.
    square.setDevicePixelRatio(ratio);
    painter.drawImage(snapped(origin, ratio), square);
}

void MenuBarHostFormView::drawLabelled(QPainter& painter, const QPointF& origin,
                                       const QColor& ink) const {
    const qreal ratio = deviceRatio(painter);
    const QSizeF whole = size();
    const double cell = cellPixels_;
    // icon_ must not be null when this is set, as it is dereferenced. Without the icon its cell
    // stays empty: the label's position and size() count the cell either way.
    if (shown_.icon) {
        QImage icon = MenuBarSymbolicIcon::render(MenuBarSymbolicIcon::masks(*icon_),
                                                  int(std::lround(cell * ratio)), ink);
        icon.setDevicePixelRatio(ratio);
        painter.drawImage(snapped(origin + QPointF(0, (whole.height() - cell) / 2), ratio), icon);
    }
    const QString label = labelText();
    if (label.isEmpty()) {
        return;
    }
    const QFontMetricsF metrics(labelFont_);
    painter.save();
    painter.setFont(labelFont_);
    painter.setPen(ink);
    const double top = (whole.height() - metrics.height()) / 2;
    // drawText() takes the baseline, hence the ascent added to the top of the centred text.
    painter.drawText(origin + QPointF(cell + LABEL_SPACING, top + metrics.ascent()), label);
    painter.restore();
}
