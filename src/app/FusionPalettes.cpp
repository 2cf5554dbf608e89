/*
 * Builds a light and a dark QPalette from lists of colours. Both public functions fill a Roles
 * value by position and pass it to paletteOf, which maps its fields to Qt's colour roles, so the
 * two themes set the same roles and differ only in their colours. Nothing is kept between calls:
 * the caller gets a palette of its own.
 */
#include "FusionPalettes.h"

#include <QColor>

namespace {
// Filled by position in light() and dark(), so the field order is part of their meaning: the
// fields share one type, and swapping two of them moves colours to the wrong role without a
// compiler error.
struct Roles {
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight,
        highlightedText, link, toolTipBase, toolTipText, placeholder, disabledText, mid, dark,
        light, shadow;
};

QPalette paletteOf(const Roles& roles) {
    QPalette palette;
    palette.setColor(QPalette::Window, roles.window);
    palette.setColor(QPalette::WindowText, roles.windowText);
    palette.setColor(QPalette::Base, roles.base);
    palette.setColor(QPalette::AlternateBase, roles.alternateBase);
    palette.setColor(QPalette::Text, roles.text);
    palette.setColor(QPalette::Button, roles.button);
    palette.setColor(QPalette::ButtonText, roles.buttonText);
    // The one colour fixed here, the same in both themes.
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, roles.highlight);
    palette.setColor(QPalette::HighlightedText, roles.highlightedText);
    palette.setColor(QPalette::Link, roles.link);
    palette.setColor(QPalette::ToolTipBase, roles.toolTipBase);
    palette.setColor(QPalette::ToolTipText, roles.toolTipText);
    palette.setColor(QPalette::PlaceholderText, roles.placeholder);
    palette.setColor(QPalette::Light, roles.light);
    palette.setColor(QPalette::Midlight, roles.light);
    palette.setColor(QPalette::Mid, roles.mid);
    palette.setColor(QPalette::Dark, roles.dark);
    palette.setColor(QPalette::Shadow, roles.shadow);
    // Must follow the calls above: setColor without a group sets the role in the active, inactive
    // and disabled groups together and would overwrite these disabled colours.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, roles.disabledText);
    }
    return palette;
}
} // namespace

QPalette FusionPalettes::light() {
    return paletteOf({QColor(0xEF, 0xEF, 0xF2), QColor(0x1C, 0x1C, 0x1E), Qt::white,
                      QColor(0xF5, 0xF5, 0xF7), QColor(0x1C, 0x1C, 0x1E), QColor(0xE8, 0xE8, 0xEC),
                      QColor(0x1C, 0x1C, 0x1E), QColor(0x1E, 0x6F, 0xD9), Qt::white,
                      QColor(0x1E, 0x6F, 0xD9), QColor(0xFF, 0xFF, 0xDC), Qt::black,
                      QColor(0x8E, 0x8E, 0x93), QColor(0xA1, 0xA1, 0xA8), QColor(0xB8, 0xB8, 0xBE),
                      QColor(0x9A, 0x9A, 0xA0), Qt::white, QColor(0x76, 0x76, 0x7C)});
}

QPalette FusionPalettes::dark() {
    // The highlight, the eighth value, is a brighter blue than in light(), so the highlighted text
    // after it is black instead of white.
    return paletteOf({QColor(0x1E, 0x1E, 0x20), QColor(0xF2, 0xF2, 0xF7), QColor(0x2A, 0x2A, 0x2D),
                      QColor(0x33, 0x33, 0x36), QColor(0xF2, 0xF2, 0xF7), QColor(0x34, 0x34, 0x38),
                      QColor(0xF2, 0xF2, 0xF7), QColor(0x4D, 0xA3, 0xFF), Qt::black,
                      QColor(0x4D, 0xA3, 0xFF), QColor(0x2C, 0x2C, 0x2E), QColor(0xF2, 0xF2, 0xF7),
                      QColor(0x8E, 0x8E, 0x93), QColor(0x6E, 0x6E, 0x73), QColor(0x48, 0x48, 0x4C),
                      QColor(0x1A, 0x1A, 0x1C), QColor(0x4A, 0x4A, 0x4F), Qt::black});
}
