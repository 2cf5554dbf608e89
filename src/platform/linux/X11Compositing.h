#pragma once

// Whether a compositing manager runs on this program's X display (it owns the _NET_WM_CM_S0
// selection, as the EWMH has it): only then is a window with a transparent background drawn
// clear; without one the X server shows its pixels as they are. False off X11.
bool x11CompositingManagerRuns();
