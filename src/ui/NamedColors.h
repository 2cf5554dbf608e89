#pragma once

#include "Appearance.h"
#include "PellumExport.h"

#include <QColor>
#include <QStringList>
#include <QStringView>
#include <optional>

class QPalette;

// The program's own colours, looked up by name; each has a value for the light and for the dark
// appearance.
class PELLUM_EXPORT NamedColors {
public:
    // The 24 names, in alphabetical order.
    static QStringList names();
    // Absent for a name that is not one of the 24.
    static std::optional<QColor> color(QStringView name, Appearance appearance);
    // The value for the appearance in force; an unknown name is a programming error and draws
    // magenta so that it shows.
    static QColor color(QStringView name);

    // Dark when the palette's window colour is dark: the palette follows the theme the user chose
    // or, for the system theme, the desktop's colour scheme.
    static Appearance appearanceOf(const QPalette& palette);
    static Appearance currentAppearance();
};
