/*
 * Resolves colour names against a fixed table holding a light and a dark value for each. The
 * one-argument lookup first derives the appearance from the application palette's window colour,
 * then uses the two-argument lookup and replaces a missing result with magenta. Nothing is cached,
 * so a repaint after a palette change picks up the new values.
 */
#include "NamedColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace {

struct NamedColor {
    const char* name;
    QRgb light;
    QRgb dark;
};

// Chosen so that symbols keep their contrast on the cards of either appearance, and so that the
// surfaces step from background to card to highlight in the same direction in both.
constexpr std::array<NamedColor, 24> TABLE{{
    {"blueIcon", 0x1E6FD9, 0x4DA3FF},
    {"cardColor", 0xFFFFFF, 0x2C2C2E},
    {"cardTextColor", 0x1C1C1E, 0xF2F2F7},
    {"cardTitleColor", 0x6B6B70, 0xA1A1A8},
    {"dashboardColor", 0xF0F0F3, 0x1C1C1E},
    {"greenIcon", 0x24A148, 0x32D74B},
    {"greyIcon", 0x8E8E93, 0x98989F},
    {"menuHovered", 0xE2E2E7, 0x3A3A3C},
    {"menuSelected", 0xD1D1D8, 0x48484A},
    {"redIcon", 0xD93025, 0xFF5A4F},
    {"settingsAck", 0x5E5CE6, 0x8E8CFF},
    {"settingsBackground", 0xF5F5F7, 0x1E1E20},
    {"settingsIconOptions", 0xFFFFFF, 0x2E2E31},
    {"settingsMenu", 0xEBEBEF, 0x252527},
    {"settingsMenuSelected", 0xD6D6DC, 0x3C3C40},
    {"settingsPopBckg1", 0xFAFAFC, 0x2B2B2E},
    {"settingsPopBckg2", 0xEEEEF2, 0x232326},
    {"settingsPopBorder", 0xC8C8CE, 0x4A4A4F},
    {"settingsPopoverIcon", 0xE4E4EA, 0x3A3A3E},
    {"settingsRectangle", 0xFFFFFF, 0x2A2A2D},
    {"settingsRectBorder", 0xDCDCE1, 0x3D3D42},
    {"settingsRectTextTitle", 0x5A5A60, 0xB4B4BA},
    {"unknownColor", 0x9A9AA0, 0x7C7C82},
    {"yellowIcon", 0xC98A00, 0xFFCC33},
}};

} // namespace

QStringList NamedColors::names() {
    // The list follows the table's order, so the table has to stay sorted for the names to come
    // out alphabetically.
    QStringList names;
    for (const NamedColor& entry : TABLE) {
        names.append(QLatin1String(entry.name));
    }
    return names;
}

std::optional<QColor> NamedColors::color(QStringView name, Appearance appearance) {
    for (const NamedColor& entry : TABLE) {
        // The match is exact and case-sensitive.
        if (name == QLatin1String(entry.name)) {
            // The table's values have no alpha byte; fromRgb ignores alpha and gives an opaque
            // colour, where fromRgba would give a fully transparent one.
            return QColor::fromRgb(appearance == Appearance::dark ? entry.dark : entry.light);
        }
    }
    return std::nullopt;
}

QColor NamedColors::color(QStringView name) {
    return color(name, currentAppearance()).value_or(QColor(Qt::magenta));
}

Appearance NamedColors::appearanceOf(const QPalette& palette) {
    // Lightness runs from 0 to 255 and is the mean of the largest and smallest channel: 0x1C1C1E
    // gives 29, dark, and 0xF0F0F3 gives 241, light. Exactly 128 counts as light.
    return palette.color(QPalette::Window).lightness() < 128 ? Appearance::dark : Appearance::light;
}

Appearance NamedColors::currentAppearance() {
    return appearanceOf(QGuiApplication::palette());
}
