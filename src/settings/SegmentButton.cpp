/*
 * Draws one segment of a segmented control and handles its keys and focus. Each segment paints its
 * own slice of a shared bar: its position decides which corners are round and which sides carry a
 * border or a divider, so neighbours must lie edge to edge to look like one control. Painting goes
 * from the bottom up: track, border, divider, raised segment, focus ring, text. The focus handler
 * records how focus arrived, which the painting reads for the ring.
 */
#include "SegmentButton.h"

#include "ControlEdges.h"
#include "NamedColors.h"
#include "TextStyles.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
constexpr int HORIZONTAL_PADDING = 12;
constexpr double RAISED_INSET = 2;

// The colour seen where a translucent colour lies over an opaque one.
QColor over(const QColor& top, const QColor& bottom) {
    // Plain alpha blending per channel. The bottom colour's own alpha is ignored, so it must be
    // opaque. Black at alpha 0.07 over white gives 0 * 0.07 + 1 * 0.93 = 0.93.
    const double alpha = top.alphaF();
    const auto channel = [alpha](double a, double b) {
        return a * alpha + b * (1 - alpha);
    };
    return QColor::fromRgbF(float(channel(top.redF(), bottom.redF())),
                            float(channel(top.greenF(), bottom.greenF())),
                            float(channel(top.blueF(), bottom.blueF())));
}
} // namespace

SegmentButton::SegmentButton(const QString& text, Position position, QWidget* parent)
    : QAbstractButton(parent)
    , position_(position) {
    setText(text);
    setFont(TextStyles::settingsFontRegular12());
    setCheckable(true);
    // Checking a segment unchecks the other auto-exclusive buttons of the same parent, so two
    // controls must not share one.
    setAutoExclusive(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(HEIGHT);
}

QSize SegmentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up so that a fractional width does not cut the text: 40.2 gives 41 + 24 = 65.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 2 * HORIZONTAL_PADDING,
            HEIGHT};
}

void SegmentButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SegmentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;

    // The bar: rounded only at the ends of the control, so that the segments join.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath bar;
    bar.addRoundedRect(bounds, CORNER_RADIUS, CORNER_RADIUS);
    // A rectangle over the left half squares the corners on that side; a middle segment gets both
    // halves.
    if (position_ != Position::first) {
        bar.addRect(bounds.adjusted(0, 0, -bounds.width() / 2, 0));
    }
    if (position_ != Position::last) {
        bar.addRect(bounds.adjusted(bounds.width() / 2, 0, 0, 0));
    }
    // Under the default odd-even rule the overlaps of these shapes would be holes. The rule must
    // be set before simplified(), which merges them into one outline, so that the border stroke
    // shows no inner edges.
    bar.setFillRule(Qt::WindingFill);
    QColor track = colours.color(QPalette::WindowText);
    track.setAlphaF(dark ? 0.12f : 0.07f);
    const QPainterPath barShape = bar.simplified();
    painter.fillPath(barShape, track);

    // The control's border, its dividers and the raised segment's edge stand out from the card
    // that the control sits on and from the track: they are what shows the control and its
    // choice.
    const QColor card = NamedColors::color(u"settingsRectangle");
    const QColor edge = ControlEdges::colour(
        colours.color(QPalette::WindowText), colours.color(QPalette::Base),
        {card, over(track, card), colours.color(QPalette::Window), colours.color(QPalette::Base)});
    {
        // Along the top and bottom and round the control's ends; not down the joins, where the
        // dividers are.
        painter.save();
        QRegion outside(rect());
        if (position_ != Position::first) {
            // Takes out rows 1 to 20 of the 22; rows 0 and 21 stay, so that the top and bottom
            // lines run on into the neighbour.
            outside -= QRect(0, 1, 1, height() - 2);
        }
        if (position_ != Position::last) {
            outside -= QRect(width() - 1, 1, 1, height() - 2);
        }
        painter.setClipRegion(outside);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(barShape);
        painter.restore();
    }

    if (position_ != Position::last && !isChecked()) {
        painter.fillRect(QRectF(width() - 1, 5, 1, height() - 10), edge);
    }
    if (isChecked()) {
        const QRectF raised =
            QRectF(rect()).adjusted(RAISED_INSET, RAISED_INSET, -RAISED_INSET, -RAISED_INSET);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawRoundedRect(raised.translated(0, 0.5), CORNER_RADIUS - 1, CORNER_RADIUS - 1);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(dark ? QColor(0x63, 0x63, 0x66) : QColor(Qt::white));
        painter.drawRoundedRect(raised.adjusted(0.5, 0.5, -0.5, -0.5), CORNER_RADIUS - 1,
                                CORNER_RADIUS - 1);
    }
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CORNER_RADIUS - 1,
                                CORNER_RADIUS - 1);
    }
    painter.setPen(colours.color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void SegmentButton::focusInEvent(QFocusEvent* event) {
    // Focus that comes another way, such as the window becoming active again, clears the flag.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}
