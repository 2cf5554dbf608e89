#include "Logger.h"
#include "PortalDesktopAppearance.h"

#include <QGuiApplication>

DesktopAppearance& DesktopAppearance::shared() {
    // Without a portal the desktop's palette decides: the one the platform gave us at start, not
    // the application palette, which a Light or Dark theme of our own replaces.
    static const QPalette platformPalette = QGuiApplication::palette();
    static PortalDesktopAppearance appearance(QDBusConnection::sessionBus(),
                                              Logger::shared(LogCategory::desktop),
                                              [] { return platformPalette; });
    return appearance;
}
