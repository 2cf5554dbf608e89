#pragma once

#include "PellumExport.h"

// The desktop session that the status item lives in, looked at before the application object
// exists.
class PELLUM_EXPORT GraphicalSession {
public:
    enum class Platform {
        // An X server accepts the connection (on a Wayland session, XWayland).
        x11,
        // Only the Wayland compositor does.
        wayland,
        // QT_QPA_PLATFORM names a platform that needs no display server of these.
        other,
        // Nowhere to show the status item: neither display is named, or none that is named
        // accepts a connection.
        none,
    };
    struct Choice {
        Platform platform = Platform::none;
        // QT_QPA_PLATFORM was set here, to be unset once the application object exists so that
        // the programs Pellum starts make their own choice.
        bool setPlatformVariable = false;
    };

    // Tries the displays that DISPLAY and WAYLAND_DISPLAY name and, unless QT_QPA_PLATFORM is
    // set already, sets it to the one to use: X11 wherever an X server answers, since a Wayland
    // client cannot place the dashboard panel at its item; Wayland where only the compositor
    // answers. A QT_QPA_PLATFORM that names X11 or Wayland is kept, and gives `none` when none of
    // the platforms it names answers: the toolkit would abort where Pellum can say why.
    static Choice choose();

    // Whether the program is an X11 client of a Wayland compositor (XWayland): there the
    // compositor places a managed window where it likes (sway centres every one), and only a
    // window that bypasses the window manager stands where it is put. Once the application
    // object exists.
    static bool isX11OnWayland();

    // Whether a display of each kind accepts a connection now.
    static bool x11Answers();
    static bool waylandAnswers();
};
