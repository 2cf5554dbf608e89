#pragma once

#include <QString>
#include <Qt>

// How high a window sits among the others.
enum class WindowLevel { normal = 0, floating = 3 };

// The flags of a window with a title and a close button only, at the level. A window that has
// them from its first showing on never needs them changed, which would unmap and map it again.
Qt::WindowFlags closeOnlyWindowFlags(WindowLevel level);

// Brings every window of the program whose identifier (object name) is the given one to the
// front: close button only, at the level, raised and activated. Nothing happens, and nothing is
// activated, when no window bears the identifier.
void activateWindow(const QString& identifier, WindowLevel level);
