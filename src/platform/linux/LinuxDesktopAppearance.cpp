#include "Logger.h"
#include "PortalDesktopAppearance.h"

DesktopAppearance& DesktopAppearance::shared() {
    static PortalDesktopAppearance appearance(QDBusConnection::sessionBus(), Logger::shared());
    return appearance;
}
