#pragma once

#include <QPalette>

// The light and dark palettes of the program's own themes, for the Fusion style.
namespace FusionPalettes {
QPalette light();
QPalette dark();
} // namespace FusionPalettes
