// Follows the desktop's colour scheme through the portal the way the program does, in a process
// of its own (nothing else has registered a D-Bus type yet), and prints each change.
#include "Logger.h"
#include "PortalDesktopAppearance.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {
const char* schemeName(std::optional<PortalDesktopAppearance::ColorScheme> scheme) {
    if (!scheme) {
        return "none";
    }
    switch (*scheme) {
    case PortalDesktopAppearance::ColorScheme::noPreference:
        return "no-preference";
    case PortalDesktopAppearance::ColorScheme::preferDark:
        return "prefer-dark";
    case PortalDesktopAppearance::ColorScheme::preferLight:
        return "prefer-light";
    }
    return "?";
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    PortalDesktopAppearance appearance(QDBusConnection::sessionBus(), Logger::shared());
    std::optional<PortalDesktopAppearance::ColorScheme> shown;
    bool printed = false;
    const auto print = [&] {
        if (!printed || appearance.portalColorScheme() != shown) {
            printed = true;
            shown = appearance.portalColorScheme();
            std::printf("%s\n", schemeName(shown));
            std::fflush(stdout);
        }
    };
    // The scheme can change without the dark flag changing (no preference on a light palette
    // reads as light, as prefer-light does), so the probe looks at the scheme itself.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, print);
    timer.start(20);
    return application.exec();
}
