/*
 * Checks on a private X server that Qt's windows carry the desktop file's name where a window
 * manager looks for it. main() starts the server and points Qt at it before the application
 * exists, initTestCase() calls tieWindowsToDesktopFile() once, and each test then creates a window
 * and reads its properties back with raw xcb requests.
 */
#include "DesktopFileIdentity.h"
#include "PrivateXServer.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <xcb/xcb.h>

namespace {

// Qt's own connection, which callers must not close. The interface exists only on the xcb
// platform, so this needs the application that main() sets up.
xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The 1 asks for existing atoms only: a name nobody has used gives XCB_ATOM_NONE and is not
// created by the question.
xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 1, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

struct Property {
    QByteArray type;
    QByteArray value;
};

// As a window manager reads it: absent when the window has no such property.
std::optional<Property> windowProperty(const QWindow& window, const char* name) {
    const xcb_atom_t key = atom(name);
    if (key == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    // Reads without deleting and accepts any type. The length counts 32-bit units, so 256 allows
    // 1024 bytes.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, xcb_window_t(window.winId()), key, XCB_ATOM_ANY, 0, 256),
        nullptr);
    std::optional<Property> found;
    if (reply && reply->type != XCB_ATOM_NONE) {
        xcb_get_atom_name_reply_t* type = xcb_get_atom_name_reply(
            connection(), xcb_get_atom_name(connection(), reply->type), nullptr);
        // QByteArray copies the bytes, so both replies can be freed afterwards.
        found = Property{
            type ? QByteArray(xcb_get_atom_name_name(type), xcb_get_atom_name_name_length(type))
                 : QByteArray(),
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply))};
        free(type);
    }
    free(reply);
    return found;
}

} // namespace

class DesktopFileIdentityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tieWindowsToDesktopFile(); }

    void everyKindOfWindowNamesTheDesktopFile_data() {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::newRow("window") << Qt::WindowFlags(Qt::Window);
        QTest::newRow("frameless tool window")
            << (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QTest::newRow("dialog") << Qt::WindowFlags(Qt::Dialog);
    }
    void everyKindOfWindowNamesTheDesktopFile() {
        QFETCH(Qt::WindowFlags, flags);
        QGuiApplication::setDesktopFileName(QStringLiteral("org.pellum.Pellum"));
        QWindow window;
        window.setFlags(flags);
        window.resize(100, 80);
        // Named before it is shown: a window manager reads it when it maps the window.
        window.create();
        for (const char* name : {"_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"}) {
            const std::optional<Property> found = windowProperty(window, name);
            QVERIFY2(found, name);
            QCOMPARE(found->type, QByteArray("UTF8_STRING"));
            QCOMPARE(found->value, QByteArray("org.pellum.Pellum"));
        }
    }

    void noDesktopFileNoName() {
        // The name is global to the application and may remain from the test before, so it is
        // cleared before the window is created.
        QGuiApplication::setDesktopFileName(QString());
        QWindow window;
        window.create();
        QVERIFY(!windowProperty(window, "_GTK_APPLICATION_ID"));
        QVERIFY(!windowProperty(window, "_KDE_NET_WM_DESKTOP_FILE"));
    }
};

int main(int argc, char* argv[]) {
    // Declared before the application, so it is destroyed after it and Qt can still talk to its
    // display while shutting down.
    PrivateXServer server(QSize(320, 240));
    if (!server.isRunning()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(server.error()));
        return 1;
    }
    // QGuiApplication picks its platform and display in its constructor, so both variables must be
    // set by then.
    qputenv("DISPLAY", server.display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    DesktopFileIdentityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopfileidentity.moc"
