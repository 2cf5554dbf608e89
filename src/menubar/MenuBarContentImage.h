#pragma once

#include "Appearance.h"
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

    // The panel's foreground: light on a dark panel, dark on a light one. Where the panel's
    // colour is not known, the desktop's colour scheme decides.
    static QColor textColor(std::optional<QColor> panelColor, Appearance desktopScheme);
};
