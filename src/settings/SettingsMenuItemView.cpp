/*
 * Sizes and paints one menu entry by hand and turns every kind of press into either the custom
 * action or tapped(). It decides nothing about its own highlight: it reports the pointer and taps,
 * and repaints when setState() hands it a new state. The size hint and the painting both place the
 * label through labelX(), so the measured width and the drawn text agree.
 */
#include "SettingsMenuItemView.h"

#include "MouseInsideModifier.h"
#include "NamedColors.h"
#include "SettingsTilePainter.h"
#include "TextStyles.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

SettingsMenuItemView::SettingsMenuItemView(SettingsMenuButton button, std::optional<QString> image,
                                           ColorSource color, const QString& text,
                                           std::function<void()> customOnTap, QWidget* parent)
    : QAbstractButton(parent)
    , button_(button)
    , image_(std::move(image))
    , color_(std::move(color))
    , customOnTap_(std::move(customOnTap)) {
    setText(text);
    setFont(TextStyles::settingsFontRegular13());
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The hint depends on the font, the text and the image, so this has to follow their setup. The
    // height is fixed once and does not follow a later font change.
    setFixedHeight(sizeHint().height());
    new MouseInsideModifier(*this, [this](bool inside) { Q_EMIT hoverChanged(inside); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (customOnTap_) {
            customOnTap_();
            return;
        }
        Q_EMIT tapped();
    });
}

// Rounds up so that the label is not cut off. Without a tile, a text 40.3 wide gives 5 + 40.3 + 5
// = 50.3, so 51; a font height of 15.2 gives 16 + 10 = 26.
QSize SettingsMenuItemView::sizeHint() const {
    const QFontMetricsF metrics(font());
    const double tile = image_ ? SettingsTilePainter::SIDE : 0.0;
    const double row = std::max(tile, metrics.height());
    return {static_cast<int>(std::ceil(labelX() + metrics.horizontalAdvance(text()) + PADDING)),
            static_cast<int>(std::ceil(row)) + 2 * PADDING};
}

QRectF SettingsMenuItemView::tileRect() const {
    if (!image_) {
        return {};
    }
    const double side = SettingsTilePainter::SIDE;
    // Centred vertically: a side of 20 in a height of 30 would start at y 5.
    return {double(PADDING), (height() - side) / 2, side, side};
}

double SettingsMenuItemView::labelX() const {
    return PADDING + (image_ ? SettingsTilePainter::SIDE + ROW_SPACING : 0.0);
}

void SettingsMenuItemView::setState(ButtonState state) {
    // The state starts out empty, and an empty optional equals no value, so the first call gets
    // through even with none and removes the initial highlight.
    if (state_ == state) {
        return;
    }
    state_ = state;
    update();
}

void SettingsMenuItemView::keyPressEvent(QKeyEvent* event) {
    // Space presses every button; Enter presses the entries too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked as a mouse press does, so both take the same path. The event stays
        // accepted and does not travel on to the parent.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SettingsMenuItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (highlightOpacity() > 0) {
        QPainterPath highlight;
        highlight.addRoundedRect(bounds, HIGHLIGHT_RADIUS, HIGHLIGHT_RADIUS);
        painter.fillPath(highlight, NamedColors::color(u"settingsMenuSelected"));
    }
    // The flag is not cleared when focus leaves, hence the test of hasFocus() too. The 2 wide pen
    // is centred on its path, so moving the path in by 1 keeps the whole ring inside the widget.
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), HIGHLIGHT_RADIUS, HIGHLIGHT_RADIUS);
    }
    if (image_) {
        SettingsTilePainter::paint(painter, tileRect(), *image_, color(),
                                   SettingsTilePainter::Fill::gradient,
                                   SettingsTilePainter::Shadow::squareOnly);
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(
        QRectF(labelX(), PADDING, width() - labelX() - PADDING, height() - 2 * PADDING),
        Qt::AlignLeading | Qt::AlignVCenter, text());
}

void SettingsMenuItemView::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
