#pragma once

#include "PellumExport.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// What a compositor that places windows by itself tells and does beyond what the toolkit knows:
// the part of each screen that its panels leave free, and moving a window that it would
// otherwise put where it likes (sway centres every floating window, and gives its clients no
// work area). Desktops whose window managers publish the work area and leave a window where it
// asks to be need neither, and there every answer is "nothing".
class PELLUM_EXPORT DesktopCompositor {
public:
    virtual ~DesktopCompositor() = default;

    // The running compositor's; defined by the platform layer. Needs the QGuiApplication.
    static DesktopCompositor& shared();

    // The free part of the screen with the geometry, where the compositor tells it.
    virtual std::optional<QRect> workArea(const QRect& screenGeometry) = 0;
    // Whether moveWindow() moves windows at all.
    virtual bool movesWindows() const = 0;
    // Whether the compositor puts an X11 client's managed windows where it likes, whatever
    // position they ask for, and moves none on request: XWayland under a compositor other than
    // GNOME Shell, KWin and sway. There only a window that bypasses the window manager stands
    // where it is put.
    virtual bool ignoresX11Positions() const = 0;
    // Whether a click on the empty desktop may reach no window of this program and leave the
    // focus where it was, so that a panel of ours that closes on a click outside must catch such
    // clicks with a clear window of its own: XWayland (an X11 client never hears of a click on a
    // Wayland surface), and an X11 desktop whose window manager draws no desktop window and keeps
    // the focus on such a click (GNOME Shell, Xfce without its desktop) where a compositing
    // manager runs to draw that window clear. Not sway, which takes the focus from a window on
    // any click outside it.
    virtual bool hidesDesktopClicks() const = 0;
    // Asks the compositor to move this program's top-level window with the title, once it is
    // shown, so that its top left corner lies at the point (screen coordinates).
    virtual void moveWindow(const QString& title, QPoint topLeft) = 0;
};
