#pragma once

#include "Appearance.h"
#include "PellumExport.h"

#include <QColor>

// The desktop-independent accent colours that the settings window's tiles and buttons use, beside
// the named colours; each has a value for the light and for the dark appearance.
enum class SystemColor { blue, brown, green, orange, red };

class PELLUM_EXPORT SystemColors {
public:
    static QColor color(SystemColor color, Appearance appearance);
    // The value for the appearance in force.
    static QColor color(SystemColor color);
};
