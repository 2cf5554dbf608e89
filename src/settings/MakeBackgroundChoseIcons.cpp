#include "MakeBackgroundChoseIcons.h"

#include "NamedColors.h"

#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

QPainterPath well(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, MakeBackgroundChoseIcons::CORNER_RADIUS,
                        MakeBackgroundChoseIcons::CORNER_RADIUS);
    return path;
}

// One pass of a box blur over the alpha channel, along rows or along columns.
void boxBlurAlpha(QImage& image, int radius, bool rows) {
    const int width = image.width();
    const int height = image.height();
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype lineStep = rows ? stride : 1;
    const qsizetype pixelStep = rows ? 1 : stride;
    std::vector<int> alpha(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        QRgb* first = pixels + line * lineStep;
        for (int at = 0; at < length; ++at) {
            alpha[static_cast<std::size_t>(at)] = qAlpha(first[at * pixelStep]);
        }
        int sum = 0;
        for (int at = -radius; at <= radius; ++at) {
            sum += alpha[static_cast<std::size_t>(std::clamp(at, 0, length - 1))];
        }
        for (int at = 0; at < length; ++at) {
            first[at * pixelStep] = qRgba(0, 0, 0, sum / (2 * radius + 1));
            sum += alpha[static_cast<std::size_t>(std::min(at + radius + 1, length - 1))];
            sum -= alpha[static_cast<std::size_t>(std::max(at - radius, 0))];
        }
    }
}

// The shadows drawn so far, by size and pixel ratio: every well of a picker has one of a few
// sizes, and the pickers are opened again and again.
using ShadowKey = std::tuple<int, int, qreal>;

std::map<ShadowKey, QImage>& shadows() {
    static std::map<ShadowKey, QImage> cache;
    return cache;
}

} // namespace

MakeBackgroundChoseIcons::MakeBackgroundChoseIcons(QLayout* content, QWidget* parent)
    : QWidget(parent) {
    setLayout(content);
}

QImage MakeBackgroundChoseIcons::innerShadow(qreal devicePixelRatio) const {
    const QSize pixels = (QSizeF(size()) * devicePixelRatio).toSize();
    const ShadowKey key(width(), height(), devicePixelRatio);
    if (const auto found = shadows().find(key); found != shadows().end()) {
        return found->second;
    }
    // Black everywhere but where the well, moved down by the offset, lets light in; blurred, then
    // kept only inside the well. The blur is soft: it is made at one pixel a point and drawn
    // smoothly scaled, while the well's edge that cuts it is drawn at the full ratio.
    QImage shade(size(), QImage::Format_ARGB32);
    shade.fill(Qt::black);
    {
        QPainter painter(&shade);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(well(QRectF(rect()).translated(0, SHADOW_OFFSET_Y)), Qt::black);
    }
    // Three box passes come close to a Gaussian whose spread matches the radius.
    const int radius = std::max(1, static_cast<int>(std::lround(SHADOW_RADIUS / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurAlpha(shade, radius, true);
        boxBlurAlpha(shade, radius, false);
    }
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(devicePixelRatio);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(well(QRectF(rect())));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(SHADOW_OPACITY);
        painter.drawImage(QRectF(rect()), shade);
    }
    // Within a run there are only a handful of well sizes: the cache stays small.
    shadows().emplace(key, shadow);
    return shadow;
}

void MakeBackgroundChoseIcons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    painter.save();
    painter.setOpacity(FILL_OPACITY);
    painter.fillPath(well(bounds), NamedColors::color(u"settingsPopBckg2"));
    painter.restore();
    painter.drawImage(QPointF(0, 0), innerShadow(painter.device()->devicePixelRatioF()));

    QLinearGradient edge(bounds.topLeft(), bounds.bottomLeft());
    edge.setColorAt(0, NamedColors::color(u"settingsPopBckg2"));
    edge.setColorAt(0.5, NamedColors::color(u"settingsPopBckg1"));
    edge.setColorAt(1, NamedColors::color(u"settingsPopBorder"));
    // Inset by half the line so that all of it lies on the widget.
    const double inset = STROKE_WIDTH / 2;
    QPainterPath outline;
    outline.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), CORNER_RADIUS - inset,
                           CORNER_RADIUS - inset);
    painter.strokePath(outline, QPen(QBrush(edge), STROKE_WIDTH));
}
