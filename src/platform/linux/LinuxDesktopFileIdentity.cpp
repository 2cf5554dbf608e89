/*
 * Writes the application's desktop file name onto its X11 windows as two window properties.
 * tieWindowsToDesktopFile() puts an event filter on the application, which names each window when
 * its native surface has been created. It needs the application object to exist and has to run
 * before the windows are created; off X11 it installs nothing.
 */
#include "DesktopFileIdentity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

// Waits for the server's reply. The 0 asks for the atom to be created if it does not exist yet; a
// failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// Names each X11 window as soon as it exists, before it is mapped: the window manager reads the
// properties when it takes the window in.
class X11DesktopFileNames : public QObject {
public:
    X11DesktopFileNames(xcb_connection_t* connection, QObject* parent)
        : QObject(parent)
        , connection_(connection)
        , utf8_(atom(connection, "UTF8_STRING"))
        , gtkApplicationId_(atom(connection, "_GTK_APPLICATION_ID"))
        , kdeDesktopFile_(atom(connection, "_KDE_NET_WM_DESKTOP_FILE")) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sits on the application and sees the events of all kinds of objects, so both
        // type checks have to precede the casts.
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            name(*static_cast<QWindow*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void name(const QWindow& window) const {
        const QByteArray desktopFile = QGuiApplication::desktopFileName().toUtf8();
        if (desktopFile.isEmpty() || utf8_ == XCB_ATOM_NONE) {
            return;
        }
        for (const xcb_atom_t property : {gtkApplicationId_, kdeDesktopFile_}) {
            if (property != XCB_ATOM_NONE) {
                // Format 8 makes the length a count of bytes, without a terminating zero.
                xcb_change_property(connection_, XCB_PROP_MODE_REPLACE,
                                    xcb_window_t(window.winId()), property, utf8_, 8,
                                    uint32_t(desktopFile.size()), desktopFile.constData());
            }
        }
        // xcb buffers requests; without the flush the properties could reach the server late.
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_atom_t utf8_;
    xcb_atom_t gtkApplicationId_;
    xcb_atom_t kdeDesktopFile_;
};

} // namespace

void tieWindowsToDesktopFile() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return;
    }
    qGuiApp->installEventFilter(new X11DesktopFileNames(x11->connection(), qGuiApp));
}
