#pragma once

#include <QColor>
#include <QPalette>

// The colour of secondary text (notes, captions): the palette's text colour, faded, so that it
// follows the appearance like the primary text does.
inline QColor secondaryTextColor(const QPalette& palette) {
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.55f);
    return color;
}
