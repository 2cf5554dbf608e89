#pragma once

#include "StatusItem.h"

#include <QColor>
#include <QImage>

// Status item content of two plain squares, 22 and 44 pixels, for the tests of the platform's
// status items.
inline StatusItemContent squareContent(const QColor& fill = Qt::black) {
    StatusItemContent content;
    for (const int pixels : {22, 44}) {
        QImage square(pixels, pixels, QImage::Format_ARGB32);
        square.fill(fill);
        content.squares.append(square);
    }
    return content;
}
