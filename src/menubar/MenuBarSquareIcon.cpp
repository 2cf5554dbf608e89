#include "MenuBarSquareIcon.h"

#include "MenuBarText.h"
#include "TemplateImage.h"
#include "TextStyles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The room inside the plate's rounded edge.
constexpr double INSET = 1.5;
constexpr double INNER = MenuBarSquareIcon::SIZE - 2 * INSET;
// Below this size a text no longer reads at 22 pixels; the percent sign goes first.
constexpr int SMALLEST_TEXT = 9;

QFont squareFont(int pixelSize) {
    // Heavier than the bar's own text: the strokes of a regular face at 9 pixels are thinner
    // than a pixel and fade into the plate.
    return TextStyles::systemFont(pixelSize, QFont::DemiBold);
}

// The largest size up to `largest` at which every line fits the width, or absent.
std::optional<int> fittingSize(const QStringList& lines, double width, int largest) {
    for (int size = largest; size >= SMALLEST_TEXT; --size) {
        const QFontMetricsF metrics(squareFont(size));
        if (std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                return metrics.tightBoundingRect(line).width() <= width;
            })) {
            return size;
        }
    }
    return std::nullopt;
}

// The charge with its percent sign where that fits at a legible size, without it otherwise
// ("100" reads as full as well as "100%" does).
QString chargeLine(const QString& charge, double width, int largest) {
    const QString withSign = charge + QLatin1Char('%');
    return fittingSize({withSign}, width, largest) ? withSign : charge;
}

// Draws the line centred on `centre` by its ink, not by the font's line box: digits have no
// descenders, and the square has no room to spare for them.
void drawLine(QPainter& painter, const QString& text, int pixelSize, const QPointF& centre) {
    const QFont font = squareFont(pixelSize);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.save();
    painter.setFont(font);
    painter.setPen(MenuBarSquareIcon::INK);
    painter.setOpacity(MenuBarText::OPACITY);
    painter.drawText(centre - ink.center(), text);
    painter.restore();
}

// The lines fitted into the box, one under the other, the box split evenly between them.
void drawLines(QPainter& painter, QStringList lines, const QRectF& box, int largest) {
    const int size = fittingSize(lines, box.width(), largest).value_or(SMALLEST_TEXT);
    const double step = box.height() / double(lines.size());
    for (int index = 0; index < lines.size(); ++index) {
        drawLine(painter, lines.at(index), size,
                 QPointF(box.center().x(), box.top() + step * (index + 0.5)));
    }
}

// The icon scaled to fit the box with its proportions kept, drawn from a picture made at the
// final resolution so that the outlines stay sharp.
void drawIcon(QPainter& painter, const Drawable& icon, const QRectF& box) {
    const QSizeF natural = icon.size();
    if (natural.isEmpty()) {
        return;
    }
    const double scale =
        std::min({box.width() / natural.width(), box.height() / natural.height(), 1.25});
    const QSizeF fitted = natural * scale;
    const qreal ratio = painter.device()->devicePixelRatioF() * scale;
    QImage picture = TemplateImage::transparentImage(natural, ratio);
    {
        QPainter iconPainter(&picture);
        iconPainter.setRenderHint(QPainter::Antialiasing);
        icon.draw(iconPainter, QPointF(0, 0), {MenuBarSquareIcon::INK});
    }
    const QRectF target(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    painter.drawImage(target, picture);
}

} // namespace

MenuBarSquareIcon::Form MenuBarSquareIcon::form(const MenuBarElements& shown) {
    if (shown.icon) {
        return shown.charge || shown.time ? Form::iconOverText : Form::icon;
    }
    if (shown.charge && shown.time) {
        return Form::chargeOverTime;
    }
    return shown.charge ? Form::charge : Form::time;
}

QImage MenuBarSquareIcon::render(const MenuBarElements& shown, const Drawable* icon, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixels / SIZE);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 0, SIZE, SIZE), PLATE_RADIUS, PLATE_RADIUS);
    painter.fillPath(plate, PLATE);

    const QRectF inner(INSET, INSET, INNER, INNER);
    switch (form(shown)) {
    case Form::icon:
        if (icon != nullptr) {
            drawIcon(painter, *icon, inner);
        }
        break;
    case Form::charge:
        drawLines(painter, {chargeLine(shown.chargeText, INNER, 13)}, inner, 13);
        break;
    case Form::time:
        drawLines(painter, {shown.timeText}, inner, 12);
        break;
    case Form::chargeOverTime:
        drawLines(painter, {chargeLine(shown.chargeText, INNER, 10), shown.timeText},
                  inner.adjusted(0, 0.5, 0, -0.5), 10);
        break;
    case Form::iconOverText: {
        const QRectF top(INSET, INSET, INNER, 10.5);
        const QRectF bottom(INSET, top.bottom() + 0.5, INNER, inner.bottom() - top.bottom() - 0.5);
        if (icon != nullptr) {
            drawIcon(painter, *icon, top);
        }
        const QString text =
            shown.charge ? chargeLine(shown.chargeText, INNER, 10) : shown.timeText;
        drawLines(painter, {text}, bottom, 10);
        break;
    }
    }
    return image;
}
