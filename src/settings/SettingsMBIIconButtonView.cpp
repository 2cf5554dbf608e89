/*
 * Draws one icon of a picker and turns mouse, keyboard and assistive input into calls on that
 * picker, which owns the highlight and the selection. The picker answers through setChecked and
 * update, and painting then asks it for the icon's state. The button keeps no highlight of its
 * own, so the picker must exist whenever the button paints or takes input.
 */
#include "SettingsMBIIconButtonView.h"

#include "IconAccessibleName.h"
#include "IconView.h"
#include "MouseInsideModifier.h"
#include "NamedColors.h"
#include "SettingsMBIIconsView.h"
#include "SettingsMBISample.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

SettingsMBIIconButtonView::SettingsMBIIconButtonView(Icon icon, SettingsMBIIconsView& control,
                                                     BatteryChargingStatus status, QWidget* parent)
    : QAbstractButton(parent)
    , icon_(icon)
    , control_(control)
    , status_(status) {
    setFixedSize(SIDE, SIDE);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(iconAccessibleName(icon));
    new MouseInsideModifier(*this, [this](bool inside) { control_.hover(icon_, inside); });
    connect(this, &QAbstractButton::clicked, this, [this] { control_.click(icon_); });
    // A click does not toggle (see nextCheckState); a toggle comes only from outside, such as an
    // assistive technology's toggle action, and selects the icon too.
    connect(this, &QAbstractButton::toggled, this, [this] {
        // The picker's own setChecked also emits toggled; without this test it would come back as
        // another click and write the settings again.
        if (!control_.isShowingStates()) {
            control_.click(icon_);
        }
    });
}

double SettingsMBIIconButtonView::highlightOpacity() const {
    return control_.state(icon_) == ButtonState::none ? 0.0 : 1.0;
}

void SettingsMBIIconButtonView::nextCheckState() {
    // The picker checks the selected button itself.
}

void SettingsMBIIconButtonView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The key is consumed even when there is no neighbour to move to, so the base class does
        // not move the focus by its own rules.
        control_.moveFocus(icon_, static_cast<Qt::Key>(event->key()));
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void SettingsMBIIconButtonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    if (highlightOpacity() > 0) {
        QPainterPath highlight;
        highlight.addRoundedRect(bounds, CORNER_RADIUS, CORNER_RADIUS);
        painter.fillPath(highlight, NamedColors::color(u"settingsIconOptions"));
    }
    if (hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        painter.setPen(QPen(ring, 1.5));
        // Inset by half the 1.5 pen width, so that the whole stroke falls inside the widget and is
        // not clipped.
        painter.drawRoundedRect(bounds.adjusted(0.75, 0.75, -0.75, -0.75), CORNER_RADIUS,
                                CORNER_RADIUS);
    }
    // The charge is the fixed sample for the picker's status, but the charging status is the
    // battery's present one, which is why the picker repaints its buttons when that changes.
    const IconView view(icon_, SettingsMBISample::of(status_).iconCharge,
                        control_.liveChargingStatus());
    const QSizeF size = view.size();
    view.draw(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
              DrawContext{palette().color(QPalette::WindowText)});
}
