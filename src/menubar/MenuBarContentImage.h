#pragma once

#include "Drawable.h"

#include <QImage>
#include <optional>

// Turns the status item's content into the image the panel shows.
class MenuBarContentImage {
public:
    // The content at its natural size (rounded up to whole points) at the ratio, on a
    // transparent background, optionally centred vertically in a taller image.
    static QImage render(const Drawable& content, qreal devicePixelRatio, const QColor& textColor,
                         std::optional<double> height = std::nullopt);
};
