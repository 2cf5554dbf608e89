#include "ChargeNowImageView.h"

#include "NamedColors.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double LINE_WIDTH = 6;
// The ring is open at the bottom; angles in degrees, counter-clockwise from three o'clock.
constexpr double GAP = 60;
constexpr double START = 270 - GAP / 2;
constexpr double SWEEP = 360 - GAP;

// The desktop's system colours that stand for red, orange, yellow and green.
const QColor RED(0xFF, 0x3B, 0x30);
const QColor ORANGE(0xFF, 0x95, 0x00);
const QColor YELLOW(0xFF, 0xCC, 0x00);
const QColor GREEN(0x34, 0xC7, 0x59);

} // namespace

ChargeNowImageView::ChargeNowImageView(qint64 percent, QWidget* parent)
    : QWidget(parent)
    , percent_(percent) {
    setFixedSize(SIDE, SIDE);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

float ChargeNowImageView::value() const {
    return std::clamp(static_cast<float>(percent_) / 100.0f, 0.0f, 1.0f);
}

void ChargeNowImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(SCALE, SCALE);

    const double radius = (NATURAL_SIDE - LINE_WIDTH) / 2;
    const QRectF ring(-radius, -radius, 2 * radius, 2 * radius);
    // The gradient runs counter-clockwise from the middle of the opening, so the seam where its
    // last colour meets its first lies in the opening, clear of the round caps at both ends: the
    // ring's high end is all green and its low end all red.
    QConicalGradient gradient(QPointF(0, 0), START + GAP / 2);
    const double highEnd = GAP / 2 / 360;
    const double lowEnd = (GAP / 2 + SWEEP) / 360;
    gradient.setColorAt(0, GREEN);
    gradient.setColorAt(highEnd, GREEN);
    gradient.setColorAt(highEnd + (lowEnd - highEnd) / 3, YELLOW);
    gradient.setColorAt(highEnd + (lowEnd - highEnd) * 2 / 3, ORANGE);
    gradient.setColorAt(lowEnd, RED);
    gradient.setColorAt(1, RED);
    QPen pen(QBrush(gradient), LINE_WIDTH, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(ring, static_cast<int>(START * 16), static_cast<int>(-SWEEP * 16));

    const double angle = (START - SWEEP * value()) * M_PI / 180;
    const QPointF marker(radius * std::cos(angle), -radius * std::sin(angle));
    painter.setPen(QPen(NamedColors::color(u"cardColor"), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(marker, LINE_WIDTH * 0.62, LINE_WIDTH * 0.62);
    painter.setPen(QPen(NamedColors::color(u"cardTextColor"), 1.5));
    painter.drawEllipse(marker, LINE_WIDTH * 0.62 + 1.8, LINE_WIDTH * 0.62 + 1.8);
}
