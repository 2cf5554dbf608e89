#pragma once

#include "BatteryGlyphOptions.h"

#include <QPointF>
#include <QSizeF>

// The fill of the second-generation lying battery: the thickest outline leaves a lower interior.
struct SizeForBorder {
    double percent;
    HorzBatt2BorderThickness border;

    QSizeF size() const {
        return {percent * 16 / 100, border == HorzBatt2BorderThickness::max ? 6.0 : 7.0};
    }
    static QPointF offset() { return {2.5, 0}; }
};
