#pragma once

#include "Drawable.h"
#include "MenuBarItemSelectedItemView.h"

#include <QColor>
#include <QImage>
#include <map>
#include <tuple>

// The status item's content for hosts that give every item a square cell: the shown elements
// fitted into a 22 point square on a plate of our own, so that they read whatever colour the bar
// behind them has. Three elements do not fit a square that small; the choices of the layout are
// mapped onto five forms that each read at 22 pixels:
//
// - the icon alone, as large as the square allows;
// - the charge alone ("37%"), or the time alone ("4:29"), one line as large as fits;
// - the charge over the time, two lines;
// - the icon over one text (the charge, or the time where the charge is not shown): the icon and
//   the time of the three-element layout do not both fit, and the icon carries what matters most
//   at a glance (the low-charge red, the bolt); the time stays in the tool tip.
//
// Larger squares scale that layout up. A smaller one (16 pixels, where some bars draw items) has
// room for one element at a legible size and gets a layout of its own in whole pixels: the
// form's first element alone, the charge as bare digits and the time in whole hours.
class MenuBarSquareIcon {
public:
    enum class Form { icon, charge, time, chargeOverTime, iconOverText };

    static constexpr double SIZE = 22.0;
    // Opaque, so the bar never shows through; the ink keeps 16 : 1 on it, the glyph outline at
    // half opacity 5 : 1, and the low-charge red 4.7 : 1.
    static inline const QColor PLATE = QColor(0x00, 0x00, 0x00);
    static inline const QColor INK = QColor(0xFF, 0xFF, 0xFF);
    static constexpr double PLATE_RADIUS = 4.5;
    // The least height of a digit in a square smaller than SIZE pixels, which shows one element
    // alone: the layout's first (the icon, or the charge as digits, or the time in hours).
    static constexpr double SMALL_DIGITS = 9.0;

    // While the item asks for attention the plate carries a ring in the low-charge red, inside
    // the room its edge keeps free, so that the contents stay as they are.
    enum class Look { normal, attention };
    static inline const QColor ATTENTION_RING = QColor(0xFF, 0x3B, 0x30);
    static constexpr double ATTENTION_RING_WIDTH = 1.5;

    static Form form(const MenuBarElements& shown);
    // The shown elements that the square of `pixels` draws (the time in short below SIZE); the
    // others it leaves to the tool tip.
    static MenuBarElements drawn(const MenuBarElements& shown, int pixels);

    // The icon as filtered into its box, by the square's size and the box in device pixels. A
    // caller that keeps them while the icon looks the same spares a square redrawn for a new text
    // drawing the icon again at four times its size, and keeps a fraction of the memory the large
    // rasters would take.
    using IconPictures = std::map<std::tuple<int, int, int, int, int>, QImage>;

    // The square at `pixels` × `pixels`; `icon` is the icon element (needed by the forms with an
    // icon); `kept`, when given, holds the icon's pictures from one render to the next.
    static QImage render(const MenuBarElements& shown, const Drawable* icon, int pixels,
                         IconPictures* kept = nullptr, Look look = Look::normal);
};
