#pragma once

#include "Drawable.h"

#include <QByteArray>

// The icon element as a symbolic icon, for hosts that recolour the icon to their bar's
// foreground: a square SVG whose shapes carry the picture (glyph, fill level, bolt) as masks. The
// host's stylesheet replaces the fill of every shape, so the picture follows the bar; the
// low-charge red is a shape of the class "error", which the host fills with its own red.
class MenuBarSymbolicIcon {
public:
    // The masks' resolution in pixels per point: sharp up to the 32 pixels a large panel asks for.
    static constexpr double MASK_RATIO = 4.0;

    // While the item asks for attention every shape is of the class "error": the whole icon is
    // drawn in the host's red.
    enum class Look { normal, attention };

    static QByteArray svg(const Drawable& icon, Look look = Look::normal);
};
