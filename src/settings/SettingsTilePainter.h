#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The small square tiles of the settings window: a white symbol on a rounded coloured square that
// casts a faint shadow down and to the right.
class SettingsTilePainter {
public:
    static constexpr double SIDE = 28;
    static constexpr double CORNER_RADIUS = 6;
    static constexpr double SYMBOL_POINT_SIZE = 14;
    static constexpr double SHADOW_OPACITY = 0.33;
    static constexpr double SHADOW_OFFSET = 1;
    // The gradient's opacities at the top and the bottom; more than 1 draws the colour as it is.
    static constexpr double GRADIENT_TOP_OPACITY = 1.3;
    static constexpr double GRADIENT_BOTTOM_OPACITY = 0.7;

    enum class Fill { gradient, solid };
    enum class Shadow { squareOnly, squareAndSymbol };

    // Draws the tile into the square.
    static void paint(QPainter& painter, const QRectF& square, const QString& symbol,
                      const QColor& color, Fill fill, Shadow shadow);
};
