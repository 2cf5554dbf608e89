#pragma once

// The desktop session that the status item lives in, looked at before the application object
// exists.
class GraphicalSession {
public:
    // False when the toolkit would find no display to show the status item on: neither DISPLAY
    // nor WAYLAND_DISPLAY is set and QT_QPA_PLATFORM names no platform that needs none.
    static bool available();
    // On a Wayland session that also offers X11 (XWayland), sets QT_QPA_PLATFORM to X11 unless
    // it is set already: a Wayland client cannot place the dashboard panel at its item. True
    // when it did, so that the caller unsets it again once the application object exists and
    // the programs Pellum starts make their own choice.
    static bool preferX11();
};
