#pragma once

class MeasuredFont;

// The status item's fonts, one per size, made on first use and kept for the life of the
// program. Main thread only, once a QGuiApplication exists.
namespace MenuBarFonts {

// The desktop's font at regular weight, for the texts beside the icon.
const MeasuredFont& text(int pixelSize);
// The program's own face in bold, for the texts in the square forms.
const MeasuredFont& square(int pixelSize);

} // namespace MenuBarFonts
