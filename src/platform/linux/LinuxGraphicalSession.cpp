/*
 * Tells from environment variables whether Qt can start its user interface and, where both X11 and
 * Wayland are offered, can steer it to X11. preferX11() must run before the QGuiApplication is
 * created, as Qt reads QT_QPA_PLATFORM at that point.
 */
#include "GraphicalSession.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace {
// The platform plugins that need a display server: Qt's own choices on Linux.
bool needsDisplay(const QString& platforms) {
    if (platforms.isEmpty()) {
        return true;
    }
    const QStringList names = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // One plugin that works without a display is enough: "wayland;xcb" needs one, "xcb;offscreen"
    // does not.
    return std::all_of(names.begin(), names.end(), [](const QString& name) {
        return name.startsWith(QLatin1String("xcb")) || name.startsWith(QLatin1String("wayland"));
    });
}
} // namespace

bool GraphicalSession::available() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !needsDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"));
}

bool GraphicalSession::preferX11() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}
