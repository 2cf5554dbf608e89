/*
 * Asks the X server who owns the compositing selection of screen 0, in two blocking round trips:
 * name to atom, then atom to owner window.
 */
#include "X11Compositing.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

bool x11CompositingManagerRuns() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return false;
    }
    static constexpr char SELECTION[] = "_NET_WM_CM_S0";
    // The 1 means "only if it exists": a name that was never interned yields no atom, and so no
    // owner.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof SELECTION - 1, SELECTION), nullptr);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        free(atom);
        return false;
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    free(atom);
    return owned;
}
