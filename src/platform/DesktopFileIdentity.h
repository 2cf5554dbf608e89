#pragma once

#include "PellumExport.h"

// Ties every window that the program creates from now on to its desktop file
// (QGuiApplication::desktopFileName()), so that the desktop's task bar, window switcher and top
// bar show the application's name and icon for it, where the platform needs telling: an X11
// window is given _GTK_APPLICATION_ID (GNOME Shell) and _KDE_NET_WM_DESKTOP_FILE (KWin), which
// Qt 6.4 does not set; a Wayland client's windows already carry the name as their app id.
// Call once the application object exists. Defined by the platform layer.
PELLUM_EXPORT void tieWindowsToDesktopFile();
