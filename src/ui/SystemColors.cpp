#include "SystemColors.h"

#include "NamedColors.h"

namespace {

struct Pair {
    QRgb light;
    QRgb dark;
};

// The dark values are a little lighter, so that white symbols on them and the tiles on a dark
// menu keep the same weight as in the light appearance.
Pair pairFor(SystemColor color) {
    switch (color) {
    case SystemColor::blue:
        return {0x007AFF, 0x0A84FF};
    case SystemColor::brown:
        return {0xA2845E, 0xAC8E68};
    case SystemColor::green:
        return {0x28A745, 0x30C552};
    case SystemColor::orange:
        return {0xFF9500, 0xFF9F0A};
    case SystemColor::red:
        return {0xFF3B30, 0xFF453A};
    }
    return {0xFF00FF, 0xFF00FF};
}

} // namespace

QColor SystemColors::color(SystemColor color, Appearance appearance) {
    const Pair pair = pairFor(color);
    return QColor::fromRgb(appearance == Appearance::dark ? pair.dark : pair.light);
}

QColor SystemColors::color(SystemColor color) {
    return SystemColors::color(color, NamedColors::currentAppearance());
}
