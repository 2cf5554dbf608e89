/*
 * Paints a radio button as a flat segment without the base class's painting, so no round indicator
 * appears. The pointer and focus handlers keep two flags, which paintEvent reads beside the
 * checked and focus state, and then pass the event on so that QRadioButton's own handling still
 * runs.
 */
#include "HistorySpanSegment.h"

#include "NamedColors.h"
#include "TextStyles.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr double CORNER_RADIUS = 5;
} // namespace

HistorySpanSegment::HistorySpanSegment(const QString& label, const QString& accessibleName,
                                       QWidget* parent)
    : QRadioButton(label, parent) {
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    setFont(TextStyles::dashboardFontSemibold9());
    setAttribute(Qt::WA_Hover);
}

QSize HistorySpanSegment::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up so the label is not cut, with 8 pixels on either side: a label 23.4 wide asks for
    // 24 + 16 = 40.
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 16, 20};
}

bool HistorySpanSegment::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void HistorySpanSegment::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QRadioButton::enterEvent(event);
}

void HistorySpanSegment::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QRadioButton::leaveEvent(event);
}

void HistorySpanSegment::focusInEvent(QFocusEvent* event) {
    // A plain setFocus() gives OtherFocusReason, so focus set by code shows the ring too, while
    // other reasons, such as a window's activation, hide it.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::OtherFocusReason;
    QRadioButton::focusInEvent(event);
}

void HistorySpanSegment::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring's pen is 2 wide and reaches 1 pixel beyond its path; the inset keeps it inside the
    // widget.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isChecked() || hovered_) {
        QPainterPath fill;
        fill.addRoundedRect(area, CORNER_RADIUS, CORNER_RADIUS);
        painter.fillPath(fill, NamedColors::color(isChecked() ? u"menuSelected" : u"menuHovered"));
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus() && keyboardFocus_) {
        QPainterPath ring;
        ring.addRoundedRect(area, CORNER_RADIUS, CORNER_RADIUS);
        painter.strokePath(ring, QPen(palette().color(QPalette::Highlight), 2));
    }
}
