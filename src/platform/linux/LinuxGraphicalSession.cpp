/*
 * Chooses between X11 and Wayland by connecting to the servers, not by trusting that a variable is
 * set. choose() follows QT_QPA_PLATFORM if it is set; otherwise it tries X11, then Wayland, and
 * sets the variable itself. Qt reads it when the application object is built, so choose() has to
 * run before that, and isX11OnWayland() after it.
 */
#include "GraphicalSession.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

bool isX11(const QString& name) {
    return name.startsWith(QLatin1String("xcb"));
}

bool isWayland(const QString& name) {
    return name.startsWith(QLatin1String("wayland"));
}

// The compositor's socket, as libwayland-client finds it: WAYLAND_DISPLAY is a path of its own
// when absolute, else a name in XDG_RUNTIME_DIR.
QByteArray waylandSocketPath() {
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() || display.startsWith('/')) {
        return display;
    }
    // With /run/user/1000 and wayland-0 this gives /run/user/1000/wayland-0.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + display;
}

} // namespace

bool GraphicalSession::x11Answers() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    // A full connection, authorisation included: a server that refuses us is as good as none.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure, so the error has to be asked for, and even a
    // failed connection must be disconnected.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool GraphicalSession::waylandAnswers() {
    // A socket handed down by the compositor is taken as it is.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return true;
    }
    const QByteArray path = waylandSocketPath();
    sockaddr_un address{};
    // A path as long as sun_path is refused too, as it would leave no room for the terminating
    // zero.
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answers;
}

GraphicalSession::Choice GraphicalSession::choose() {
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!asked.isEmpty()) {
        const QStringList names = asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Names are tried in order: "wayland;xcb" comes to X11 when no Wayland server answers.
        for (const QString& name : names) {
            if (isX11(name) && x11Answers()) {
                return {Platform::x11, false};
            }
            if (isWayland(name) && waylandAnswers()) {
                return {Platform::wayland, false};
            }
            // Other platforms, such as offscreen, are accepted without a connection test.
            if (!isX11(name) && !isWayland(name)) {
                return {Platform::other, false};
            }
        }
        return {Platform::none, false};
    }
    if (x11Answers()) {
        // The true in the result marks a platform chosen here and not asked for.
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {Platform::x11, true};
    }
    if (waylandAnswers()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {Platform::wayland, true};
    }
    return {Platform::none, false};
}

bool GraphicalSession::isX11OnWayland() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
