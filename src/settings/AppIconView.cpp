#include "AppIconView.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <vector>

namespace {

// One pass of a Gaussian blur over the alpha values, along rows (step 1) or columns (step width).
void blurPass(std::vector<float>& alpha, int width, int height, bool alongRows,
              const std::vector<float>& kernel) {
    const int reach = static_cast<int>(kernel.size() / 2);
    std::vector<float> result(alpha.size(), 0.0F);
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            float sum = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int j = i + k;
                if (j < 0 || j >= length) {
                    continue; // transparent beyond the canvas
                }
                const int index = alongRows ? line * width + j : j * width + line;
                sum += alpha[static_cast<size_t>(index)] * kernel[static_cast<size_t>(k + reach)];
            }
            const int index = alongRows ? line * width + i : i * width + line;
            result[static_cast<size_t>(index)] = sum;
        }
    }
    alpha.swap(result);
}

// The shadow of what the image draws: its shape in black at the opacity, blurred with a standard
// deviation of half the radius (in pixels of the image).
QImage shadowOf(const QImage& image, double radiusInPixels) {
    const int width = image.width();
    const int height = image.height();
    std::vector<float> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<size_t>(y * width + x)] = static_cast<float>(qAlpha(line[x])) / 255;
        }
    }
    const double sigma = radiusInPixels / 2;
    if (sigma > 0.1) {
        const int reach = static_cast<int>(std::ceil(3 * sigma));
        std::vector<float> kernel(static_cast<size_t>(2 * reach + 1));
        float total = 0;
        for (int k = -reach; k <= reach; ++k) {
            const auto weight = static_cast<float>(std::exp(-(k * k) / (2 * sigma * sigma)));
            kernel[static_cast<size_t>(k + reach)] = weight;
            total += weight;
        }
        for (float& weight : kernel) {
            weight /= total;
        }
        blurPass(alpha, width, height, true, kernel);
        blurPass(alpha, width, height, false, kernel);
    }
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double value =
                alpha[static_cast<size_t>(y * width + x)] * AppIconView::SHADOW_OPACITY * 255;
            line[x] = qRgba(0, 0, 0, std::clamp(static_cast<int>(std::lround(value)), 0, 255));
        }
    }
    return shadow;
}

// The image drawn over its shadow, the shadow moved by the offset.
QImage withShadow(const QImage& image, double radius, qreal ratio) {
    const QImage shadow = shadowOf(image, radius * ratio);
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const double offset = AppIconView::SHADOW_OFFSET * ratio;
    painter.drawImage(QPointF(offset, offset), shadow);
    painter.drawImage(QPointF(0, 0), image);
    return result;
}

} // namespace

QString AppIconView::resource() {
    return QStringLiteral(":/images/org.pellum.Pellum.svg");
}

AppIconView::AppIconView(QWidget* parent) : QWidget(parent), artwork_(resource()) {
    // The artwork is compiled into the program: without it the program is broken.
    if (!artwork_.isValid()) {
        qFatal("The application icon %s cannot be read", qPrintable(resource()));
    }
    setFixedSize(SIZE);
}

QImage AppIconView::image(qreal devicePixelRatio) const {
    if (!cached_.isNull() && qFuzzyCompare(cached_.devicePixelRatio(), devicePixelRatio)) {
        return cached_;
    }
    const QSize pixels = (QSizeF(SIZE) * devicePixelRatio).toSize();
    QImage icon(pixels, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        artwork_.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    QImage result = withShadow(icon, FIRST_SHADOW_RADIUS, devicePixelRatio);
    result = withShadow(result, SECOND_SHADOW_RADIUS, devicePixelRatio);
    result.setDevicePixelRatio(devicePixelRatio);
    cached_ = result;
    return result;
}

void AppIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The device painted on: the screen's backing store, or the image a widget is rendered
    // into (painter.device() would be the widget itself then).
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    painter.drawImage(QPointF(0, 0),
                      image(target ? target->devicePixelRatioF() : devicePixelRatioF()));
}
