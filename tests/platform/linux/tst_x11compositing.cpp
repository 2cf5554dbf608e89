/*
 * Checks x11CompositingManagerRuns on a private X server, with a second connection playing the
 * compositing manager. The answer has to be no on the bare server, yes while that connection owns
 * the selection, and no again after it disconnects.
 */
#include "PrivateXServer.h"
#include "X11Compositing.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <xcb/xcb.h>

class X11CompositingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Xvfb runs no compositing manager until a client claims the selection, as one does.
    void followsTheSelectionsOwner() {
        QVERIFY(!x11CompositingManagerRuns());

        xcb_connection_t* manager = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(manager));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(manager)).data;
        const xcb_window_t owner = xcb_generate_id(manager);
        xcb_create_window(manager, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_intern_atom_reply_t* selection = xcb_intern_atom_reply(
            manager, xcb_intern_atom(manager, 0, 13, "_NET_WM_CM_S0"), nullptr);
        QVERIFY(selection);
        xcb_set_selection_owner(manager, owner, selection->atom, XCB_CURRENT_TIME);
        free(selection);
        // XCB buffers requests, and setting the owner has no reply. The server handles one
        // connection's requests in order, so a reply to this later one proves that the owner is
        // set before the check asks.
        free(xcb_get_input_focus_reply(manager, xcb_get_input_focus(manager), nullptr));
        QVERIFY(x11CompositingManagerRuns());

        xcb_disconnect(manager);
        QTRY_VERIFY(!x11CompositingManagerRuns());
    }
};

int main(int argc, char* argv[]) {
    PrivateXServer server(QSize(320, 240));
    if (!server.isRunning()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(server.error()));
        return 1;
    }
    // Both variables have to be set before the application object, which connects to the display
    // as it is constructed.
    qputenv("DISPLAY", server.display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    X11CompositingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11compositing.moc"
