#pragma once

#include "AppColorScheme.h"
#include "PellumExport.h"

class DesktopAppearance;

// Applies the colour theme to the whole application. Light and dark force a Fusion palette of
// that kind; system follows the desktop's colour scheme, and keeps following it as it changes.
class PELLUM_EXPORT AppColorSchemeProvider {
public:
    static void apply(AppColorScheme scheme);
    // The same, following the given desktop rather than the running one.
    static void apply(AppColorScheme scheme, DesktopAppearance& desktop);
};
