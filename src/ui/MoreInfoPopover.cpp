/*
 * Shows a content widget inside a painted bubble whose arrow points at a given spot. The
 * constructor fixes the size from the content, showAt places the window and works out where the
 * arrow sits, and paintEvent draws body and arrow from that stored position. Each hide, whatever
 * caused it, ends in dismissed.
 */
#include "MoreInfoPopover.h"

#include "NamedColors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

MoreInfoPopover::MoreInfoPopover(QWidget* content, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , content_(content) {
    setAttribute(Qt::WA_TranslucentBackground);
    content_->setParent(this);
    content_->move(0, ARROW_HEIGHT);
    content_->show();
    // Measured once, so the content must already have its final size: 300 by 200 gives a popover
    // of 300 by 209, the extra 9 holding the arrow.
    setFixedSize(content_->width(), content_->height() + ARROW_HEIGHT);
    arrowX_ = width() / 2;
}

void MoreInfoPopover::showAt(const QPoint& anchor) {
    QPoint topLeft(anchor.x() - width() / 2, anchor.y());
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry().adjusted(SCREEN_MARGIN, SCREEN_MARGIN,
                                                                -SCREEN_MARGIN, -SCREEN_MARGIN);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when the bubble is wider than the area; it then starts at the left edge.
        topLeft.setX(
            std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
    }
    const int minimumArrowX = CORNER_RADIUS + ARROW_WIDTH / 2;
    // When the bubble is shifted, the arrow moves the other way to stay on the anchor. With a
    // width of 300 and an anchor at 1850 on a screen spanning 0 to 1919, the left edge goes from
    // 1700 to 1615 and the arrow to 235. The limits 17 and 283 keep its base off the rounded
    // corners.
    arrowX_ = std::clamp(anchor.x() - topLeft.x(), minimumArrowX,
                         std::max(minimumArrowX, width() - minimumArrowX));
    move(topLeft);
    show();
}

QImage MoreInfoPopover::render(qreal devicePixelRatio) {
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the image transparent around the bubble.
    QWidget::render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void MoreInfoPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, ARROW_HEIGHT + 0.5, -0.5, -0.5);
    QPainterPath bubble;
    bubble.addRoundedRect(body, CORNER_RADIUS, CORNER_RADIUS);
    QPainterPath arrow;
    // The base lies half a pixel inside the body's top edge, so the two shapes overlap and unite
    // into one outline.
    arrow.moveTo(arrowX_ - ARROW_WIDTH / 2.0, ARROW_HEIGHT + 1.0);
    arrow.lineTo(arrowX_, 0.5);
    arrow.lineTo(arrowX_ + ARROW_WIDTH / 2.0, ARROW_HEIGHT + 1.0);
    arrow.closeSubpath();
    bubble = bubble.united(arrow);
    QColor border = NamedColors::color(u"greyIcon");
    border.setAlphaF(0.35);
    painter.setPen(QPen(border, 1));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawPath(bubble);
}

void MoreInfoPopover::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT dismissed();
}
