#include "MenuBarSquareIcon.h"

#include "MenuBarFonts.h"
#include "MenuBarText.h"
#include "SquareFace.h"
#include "TemplateImage.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The room inside the plate's rounded edge.
constexpr double INSET = 1.5;
constexpr double INNER = MenuBarSquareIcon::SIZE - 2 * INSET;
// Below this size a text no longer reads at 22 pixels; the percent sign goes first.
constexpr int SMALLEST_TEXT = 9;

// The device pixels per point the icon is drawn at, at least, before it is filtered down: enough
// to keep the thin outlines of a small glyph even. A finer picture shows no better, and its fills
// are large enough for Qt to hand them to thread-pool threads (a burst of them for every new
// picture, each ending half a minute later).
constexpr double ICON_PIXELS_PER_POINT = 2.0;

// The least horizontal scale a line is squeezed to before a smaller size is tried.
constexpr double NARROWEST = 0.8;

// The colour at the opacity, as Qt's painter combines them. Text drawn at an opacity goes
// through Qt's span filler, which hands a large glyph's spans to thread-pool threads; text in a
// translucent colour is blended straight from the glyph cache, to the same pixels.
QColor translucent(const QColor& colour, double opacity) {
    const QRgba64 rgba = colour.rgba64();
    const int alpha = int(std::lround(opacity * 256));
    return QColor::fromRgba64(rgba.red(), rgba.green(), rgba.blue(),
                              quint16((rgba.alpha() * alpha) >> 8));
}

struct Fit {
    int size;
    double squeeze;
};

// The largest size up to `largest` at which every line fits the width, squeezed no narrower
// than NARROWEST; absent when none does.
std::optional<Fit> fittingSize(const QStringList& lines, double width, int largest) {
    for (int size = largest; size >= SMALLEST_TEXT; --size) {
        const SquareFace& font = MenuBarFonts::square(size);
        double widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, font.horizontalAdvance(line));
        }
        if (widest * NARROWEST <= width) {
            return Fit{size, std::min(1.0, width / widest)};
        }
    }
    return std::nullopt;
}

// The charge with its percent sign where that fits at a legible size, without it otherwise
// ("100" reads as full as well as "100%" does). An unknown charge ("??") stands alone: beside a
// sign it is narrowed to fit, and two narrow question marks before a "%" read as "77%".
QString chargeLine(const QString& charge, double width, int largest) {
    bool isNumber = false;
    charge.toInt(&isNumber);
    if (!isNumber) {
        return charge;
    }
    const QString withSign = charge + QLatin1Char('%');
    return fittingSize({withSign}, width, largest) ? withSign : charge;
}

// Draws the line centred on `centre` by its ink, not by the font's line box: digits have no
// descenders, and the square has no room to spare for them.
void drawLine(QPainter& painter, const QString& text, const Fit& fit, const QPointF& centre) {
    const SquareFace& font = MenuBarFonts::square(fit.size);
    // Centred by the advance across (the digits' side bearings are even) and by the ink up and
    // down.
    const QRectF tight = font.tightBoundingRect(text);
    const QRectF ink(0, tight.top(), font.horizontalAdvance(text), tight.height());
    painter.save();
    painter.setPen(translucent(MenuBarSquareIcon::INK, MenuBarText::OPACITY));
    painter.translate(centre);
    painter.scale(fit.squeeze, 1.0);
    font.draw(painter, -ink.center(), text);
    painter.restore();
}

// The lines fitted into the box, one under the other, the box split evenly between them.
void drawLines(QPainter& painter, QStringList lines, const QRectF& box, int largest) {
    const Fit fit =
        fittingSize(lines, box.width(), largest).value_or(Fit{SMALLEST_TEXT, NARROWEST});
    const double step = box.height() / double(lines.size());
    for (int index = 0; index < lines.size(); ++index) {
        drawLine(painter, lines.at(index), fit,
                 QPointF(box.center().x(), box.top() + step * (index + 0.5)));
    }
}

// The icon scaled to fit the box with its proportions kept. On a square of fewer than two pixels
// a point it is drawn at a whole multiple of the square's resolution (the glyphs' outlines stay
// on the pixel grid) and filtered down.
void drawIcon(QPainter& painter, const Drawable& icon, const QRectF& box,
              MenuBarSquareIcon::IconPictures* kept) {
    const QSizeF natural = icon.size();
    if (natural.isEmpty()) {
        return;
    }
    const double scale =
        std::min({box.width() / natural.width(), box.height() / natural.height(), 1.25});
    const QSizeF fitted = natural * scale;
    const qreal deviceRatio = painter.device()->devicePixelRatioF();
    // Whole device pixels, so the filtered picture lands on the pixel grid.
    const QRectF target(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    const QRect pixels((target.topLeft() * deviceRatio).toPoint(),
                       (fitted * deviceRatio).toSize().expandedTo(QSize(1, 1)));
    // By the square's size too: squares of two sizes may give the icon the same pixels, drawn
    // at different ratios.
    const auto key = std::tuple(painter.device()->width(), pixels.x(), pixels.y(), pixels.width(),
                                pixels.height());
    if (kept != nullptr) {
        if (const auto found = kept->find(key); found != kept->end()) {
            painter.drawImage(QPointF(pixels.topLeft()) / deviceRatio, found->second);
            return;
        }
    }
    const double oversampling = std::max(1.0, std::round(ICON_PIXELS_PER_POINT / deviceRatio));
    QImage picture = TemplateImage::transparentImage(natural, oversampling * deviceRatio);
    {
        QPainter iconPainter(&picture);
        iconPainter.setRenderHint(QPainter::Antialiasing);
        // The outlines at this size are drawn for this picture alone: not worth keeping.
        icon.draw(iconPainter, QPointF(0, 0),
                  {MenuBarSquareIcon::INK, TemplateImage::Raster::once});
    }
    QImage scaled = picture.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(deviceRatio);
    painter.drawImage(QPointF(pixels.topLeft()) / deviceRatio, scaled);
    if (kept != nullptr) {
        kept->emplace(key, std::move(scaled));
    }
}

// The single element of a small square: the layout's first, as the larger squares put it on top.
enum class Single { icon, charge, time };

Single singleElement(MenuBarSquareIcon::Form form) {
    switch (form) {
    case MenuBarSquareIcon::Form::icon:
    case MenuBarSquareIcon::Form::iconOverText:
        return Single::icon;
    case MenuBarSquareIcon::Form::charge:
    case MenuBarSquareIcon::Form::chargeOverTime:
        return Single::charge;
    case MenuBarSquareIcon::Form::time:
        return Single::time;
    }
    return Single::icon;
}

// "4:29" has no room in a small square at a legible size: the whole hours ("4h"), or the minutes
// under an hour ("29m"); an unknown time is its question mark.
QString shortTime(const QString& time) {
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    bool hoursKnown = false;
    const int hours = time.left(colon).toInt(&hoursKnown);
    if (colon < 0 || !hoursKnown) {
        return QStringLiteral("?");
    }
    if (hours > 0) {
        return QString::number(hours) + QLatin1Char('h');
    }
    bool minutesKnown = false;
    const int minutes = time.mid(colon + 1).toInt(&minutesKnown);
    return minutesKnown ? QString::number(minutes) + QLatin1Char('m') : QStringLiteral("?");
}

// One line in a small square, in whole pixels: as large as fits the box, and never with digits
// lower than SMALL_DIGITS; a line too wide at that size is narrowed to the box.
void drawSmallLine(QPainter& painter, const QString& text, const QRectF& box) {
    int size = int(box.height());
    for (; size > 1; --size) {
        const SquareFace& font = MenuBarFonts::square(size);
        const double digits = font.tightBoundingRect(QStringLiteral("1")).height();
        if (digits < MenuBarSquareIcon::SMALL_DIGITS) {
            ++size;
            break;
        }
        const QRectF ink = font.tightBoundingRect(text);
        if (ink.height() <= box.height() && ink.width() * NARROWEST <= box.width()) {
            break;
        }
    }
    const SquareFace& font = MenuBarFonts::square(size);
    const QRectF ink = font.tightBoundingRect(text);
    const double squeeze = ink.width() > 0 ? std::min(1.0, box.width() / ink.width()) : 1.0;
    // The font's measures are off by a pixel or so once the line is narrowed; the line is drawn
    // on its own first and centred by the pixels it really covers.
    const QSize area = painter.device()->width() * QSize(2, 2);
    QImage line(area, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    {
        QPainter linePainter(&line);
        linePainter.setRenderHints(painter.renderHints());
        linePainter.setPen(MenuBarSquareIcon::INK);
        linePainter.translate(QPointF(area.width(), area.height()) / 2);
        linePainter.scale(squeeze, 1.0);
        font.draw(linePainter, -ink.center(), text);
    }
    QRect covered;
    for (int y = 0; y < line.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(line.constScanLine(y));
        for (int x = 0; x < line.width(); ++x) {
            if (qAlpha(row[x]) > 0) {
                covered |= QRect(x, y, 1, 1);
            }
        }
    }
    if (covered.isEmpty()) {
        return;
    }
    const QPointF shift = box.center() - QRectF(covered).center();
    painter.save();
    painter.setOpacity(MenuBarText::OPACITY);
    painter.drawImage(QPoint(qRound(shift.x()), qRound(shift.y())), line);
    painter.restore();
}

// The ring of the attention look along the plate's edge, inside the room the edge keeps free.
void drawAttentionRing(QPainter& painter, double side, double radius, double width) {
    const double middle = width / 2;
    QPainterPath ring;
    ring.addRoundedRect(QRectF(middle, middle, side - width, side - width), radius - middle,
                        radius - middle);
    painter.strokePath(ring, QPen(MenuBarSquareIcon::ATTENTION_RING, width));
}

QImage renderSmall(const MenuBarElements& shown, const Drawable* icon, int pixels,
                   MenuBarSquareIcon::IconPictures* kept, MenuBarSquareIcon::Look look) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double radius = MenuBarSquareIcon::PLATE_RADIUS * pixels / MenuBarSquareIcon::SIZE;
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 0, pixels, pixels), radius, radius);
    painter.fillPath(plate, MenuBarSquareIcon::PLATE);
    if (look == MenuBarSquareIcon::Look::attention) {
        // One pixel: the room the small square keeps at its edge.
        drawAttentionRing(painter, pixels, radius, 1.0);
    }

    const QRectF inner(1, 1, pixels - 2, pixels - 2);
    // Half a pixel more across, for the smoothing of a text narrowed to the box.
    const QRectF text = inner.adjusted(0.5, 0, -0.5, 0);
    switch (singleElement(MenuBarSquareIcon::form(shown))) {
    case Single::icon:
        if (icon != nullptr) {
            drawIcon(painter, *icon, inner, kept);
        }
        break;
    case Single::charge:
        // The digits alone: a full square reads as a charge without its sign.
        drawSmallLine(painter, shown.chargeText, text);
        break;
    case Single::time:
        drawSmallLine(painter, shortTime(shown.timeText), text);
        break;
    }
    painter.end();
    return image.copy();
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

MenuBarElements MenuBarSquareIcon::drawn(const MenuBarElements& shown, int pixels) {
    MenuBarElements drawn = shown;
    if (pixels < SIZE) {
        const Single single = singleElement(form(shown));
        drawn.icon = single == Single::icon;
        drawn.charge = single == Single::charge;
        drawn.time = single == Single::time;
    } else if (form(shown) == Form::iconOverText && shown.charge) {
        drawn.time = false;
    }
    return drawn;
}

QImage MenuBarSquareIcon::render(const MenuBarElements& shown, const Drawable* icon, int pixels,
                                 IconPictures* kept, Look look) {
    // A painter never draws at fewer pixels than points: a small square gets a layout of its own
    // rather than a corner of the large one.
    if (pixels < SIZE) {
        return renderSmall(shown, icon, pixels, kept, look);
    }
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
    if (look == Look::attention) {
        drawAttentionRing(painter, SIZE, PLATE_RADIUS, ATTENTION_RING_WIDTH);
    }

    const QRectF inner(INSET, INSET, INNER, INNER);
    switch (form(shown)) {
    case Form::icon:
        if (icon != nullptr) {
            drawIcon(painter, *icon, inner, kept);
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
            drawIcon(painter, *icon, top, kept);
        }
        const QString text =
            shown.charge ? chargeLine(shown.chargeText, INNER, 10) : shown.timeText;
        drawLines(painter, {text}, bottom, 10);
        break;
    }
    }
    // The status item keeps every square until the next render; a copy leaves behind the paint
    // engine that the painted image would keep, with its path and glyph buffers.
    painter.end();
    return image.copy();
}
