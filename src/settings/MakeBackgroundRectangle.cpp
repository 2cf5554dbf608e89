#include "MakeBackgroundRectangle.h"

#include "NamedColors.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

MakeBackgroundRectangle::MakeBackgroundRectangle(QBoxLayout* content, QWidget* parent)
    : QWidget(parent) {
    content->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    setLayout(content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MakeBackgroundRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), CORNER_RADIUS, CORNER_RADIUS);
    painter.fillPath(card, NamedColors::color(u"settingsRectangle"));
    // The outline runs along the card's edge; a widget cannot draw past its own edge, so the
    // line is moved inwards by half its width rather than losing its outer half.
    const double inset = BORDER_WIDTH / 2;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                           CORNER_RADIUS - inset, CORNER_RADIUS - inset);
    QPen border(NamedColors::color(u"settingsRectBorder"), BORDER_WIDTH);
    border.setCapStyle(Qt::FlatCap);
    border.setJoinStyle(Qt::MiterJoin);
    border.setMiterLimit(10);
    painter.strokePath(outline, border);
}
