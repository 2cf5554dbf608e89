#pragma once

class MeasuredFont;
class SquareFace;

// The status item's fonts, one per size, made on first use and kept for the life of the
// program. Main thread only, once a QGuiApplication exists.
namespace MenuBarFonts {

// The desktop's font at regular weight, for the texts beside the icon.
const MeasuredFont& text(int pixelSize);
// The program's own face, the same on every desktop, in bold (the strokes of a regular face at 9
// pixels are thinner than a pixel and fade into the plate), for the texts in the square forms.
const SquareFace& square(int pixelSize);

} // namespace MenuBarFonts
