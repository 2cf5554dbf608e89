/*
 * Searches for an edge colour by measuring contrast. The palette overload gathers the surfaces a
 * control may sit on, and the search then mixes text into base in small steps until a mix stands
 * out from them.
 */
#include "ControlEdges.h"

#include "NamedColors.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve, as the luminance weights apply to linear light only.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return int(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double ControlEdges::contrast(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ControlEdges::colour(const QColor& text, const QColor& base, const QList<QColor>& surfaces) {
    // The palest edge that is still plain, so that the controls do not shout.
    constexpr int STEPS = 64;
    // With black text and white as base and sole surface, step 27 gives grey 147 at about 3.07,
    // too little, and step 28 gives grey 143 at about 3.23, which is returned. An empty list of
    // surfaces accepts step 1.
    for (int step = 1; step <= STEPS; ++step) {
        const QColor candidate = mix(base, text, double(step) / STEPS);
        if (std::all_of(surfaces.begin(), surfaces.end(), [&candidate](const QColor& surface) {
                return contrast(candidate, surface) >= CHOSEN_CONTRAST;
            })) {
            return candidate;
        }
    }
    return text;
}

QColor ControlEdges::colour(const QPalette& palette) {
    const Appearance appearance = NamedColors::appearanceOf(palette);
    QList<QColor> surfaces{palette.color(QPalette::Base), palette.color(QPalette::Window)};
    for (const char16_t* name : {u"settingsRectangle", u"settingsBackground", u"cardColor"}) {
        // A name without a colour falls back to the base colour, which is in the list already and
        // so adds no demand.
        surfaces.append(
            NamedColors::color(name, appearance).value_or(palette.color(QPalette::Base)));
    }
    return colour(palette.color(QPalette::WindowText), palette.color(QPalette::Base), surfaces);
}
