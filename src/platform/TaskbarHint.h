#pragma once

#include "PellumExport.h"

class QWindow;

// Keeps a shown top-level window out of the desktop's task bar and pager where the platform
// lets a program say so (an X11 window's _NET_WM_STATE: Plasma lists a tool window otherwise);
// elsewhere it does nothing. Defined by the platform layer.
PELLUM_EXPORT void keepOutOfTaskbar(QWindow& window);
