#pragma once

#include "Drawable.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

// The icon element as a symbolic icon, for hosts that recolour the icon to their bar's
// foreground: a square SVG whose shapes carry the picture (glyph, fill level, bolt) as masks. The
// host's stylesheet replaces the fill of every shape, so the picture follows the bar; the
// low-charge red is a shape of the class "error", which the host fills with its own red.
class MenuBarSymbolicIcon {
public:
    // The masks' resolution in pixels per point: sharp up to the 32 pixels a large panel asks for.
    static constexpr double MASK_RATIO = 4.0;
    // The red of the "error" shape where the host keeps the file's own fill.
    static inline const QColor ALERT = QColor(0xFF, 0x3B, 0x30);

    // The two shapes' masks, white where the part is and as opaque as it is drawn, on a square of
    // the icon's larger side at MASK_RATIO; a part the icon lacks is a null image.
    struct Masks {
        QImage ink;
        QImage alert;
    };
    static Masks masks(const Drawable& icon);

    // While the item asks for attention every shape is of the class "error": the whole icon is
    // drawn in the host's red.
    enum class Look { normal, attention };

    static QByteArray svg(const Drawable& icon, Look look = Look::normal);

    // The icon as a host draws the SVG of the normal look: each mask filtered down to a square of
    // `pixels` device pixels and filled, the ink in the bar's foreground and the alert in its red.
    static QImage render(const Masks& masks, int pixels, const QColor& ink,
                         const QColor& alert = ALERT);
};
