#include "MenuBarSymbolicIcon.h"

#include "TemplateImage.h"

#include <QPainter>
#include <cmath>
#include <png.h>

namespace {

// Whether a pixel drawn with white ink belongs to a coloured part (the red fill) rather than to
// the ink.
bool isColoured(QRgb pixel) {
    return qRed(pixel) - std::min(qGreen(pixel), qBlue(pixel)) > 64;
}

// Encoded by libpng directly: QImage::save loads every image-format plugin there is to ask which
// of them writes PNG, and they all stay loaded for the rest of the run. Empty when it fails.
QByteArray encodedPng(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = png_uint_32(pixels.width());
    description.height = png_uint_32(pixels.height());
    description.format = PNG_FORMAT_RGBA;
    QByteArray encoded(qsizetype(PNG_IMAGE_PNG_SIZE_MAX(description)), Qt::Uninitialized);
    auto size = png_alloc_size_t(encoded.size());
    if (png_image_write_to_memory(&description, encoded.data(), &size, 0, pixels.constBits(),
                                  png_int_32(pixels.bytesPerLine()), nullptr) == 0) {
        return {};
    }
    encoded.truncate(qsizetype(size));
    return encoded;
}

// A luminance mask: white where the part is, as opaque as it is drawn; null when the part is
// not in the picture.
QImage mask(const QImage& picture, bool coloured) {
    QImage mask(picture.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    bool any = false;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = source[x];
            if (qAlpha(pixel) > 0 && isColoured(pixel) == coloured) {
                target[x] = qRgba(255, 255, 255, qAlpha(pixel));
                any = true;
            }
        }
    }
    return any ? mask : QImage();
}

} // namespace

MenuBarSymbolicIcon::Masks MenuBarSymbolicIcon::masks(const Drawable& icon) {
    const QSizeF natural = icon.size();
    const double side = std::ceil(std::max(natural.width(), natural.height()));
    QImage picture = TemplateImage::transparentImage(QSizeF(side, side), MASK_RATIO);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn once per change of the icon, and large: its rasters are not kept.
        icon.draw(painter, QPointF((side - natural.width()) / 2, (side - natural.height()) / 2),
                  {Qt::white, TemplateImage::Raster::once});
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    return {mask(picture, false), mask(picture, true)};
}

QImage MenuBarSymbolicIcon::render(const Masks& masks, int pixels, const QColor& ink,
                                   const QColor& alert) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // In the order of the file's shapes.
    for (const auto& [part, colour] :
         {std::pair{&masks.ink, ink}, std::pair{&masks.alert, alert}}) {
        if (part->isNull()) {
            continue;
        }
        const QImage filtered =
            part->scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(0, 0, TemplateImage::tinted(filtered, colour));
    }
    painter.end();
    return image;
}

QByteArray MenuBarSymbolicIcon::svg(const Drawable& icon, Look look) {
    const QSizeF natural = icon.size();
    const double side = std::ceil(std::max(natural.width(), natural.height()));
    const Masks parts = masks(icon);

    const QString size = QString::number(side);
    QByteArray shapes;
    QByteArray definitions;
    const char* alert = "class=\"error\" fill=\"#ff3b30\"";
    for (const auto& [id, part, style] :
         {std::tuple{"ink", &parts.ink, look == Look::attention ? alert : "fill=\"#bebebe\""},
          std::tuple{"alert", &parts.alert, alert}}) {
        const QByteArray png = part->isNull() ? QByteArray() : encodedPng(*part);
        if (png.isEmpty()) {
            continue;
        }
        definitions +=
            QStringLiteral("<mask id=\"%1\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" "
                           "width=\"%2\" height=\"%2\"><image width=\"%2\" height=\"%2\" "
                           "xlink:href=\"data:image/png;base64,%3\"/></mask>")
                .arg(QLatin1String(id), size, QLatin1String(png.toBase64()))
                .toUtf8();
        shapes += QStringLiteral("<rect %1 x=\"0\" y=\"0\" width=\"%2\" height=\"%2\" "
                                 "mask=\"url(#%3)\"/>")
                      .arg(QLatin1String(style), size, QLatin1String(id))
                      .toUtf8();
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"16\" "
                          "height=\"16\" viewBox=\"0 0 %1 %1\"><defs>")
               .arg(size)
               .toUtf8() +
           definitions + "</defs>" + shapes + "</svg>\n";
}
