#pragma once

#include <QString>

// How high a window sits among the others.
enum class WindowLevel { normal = 0, floating = 3 };

// Brings every window of the program whose identifier (object name) is the given one to the
// front: close button only, at the level, raised and activated. Nothing happens, and nothing is
// activated, when no window bears the identifier.
void activateWindow(const QString& identifier, WindowLevel level);
