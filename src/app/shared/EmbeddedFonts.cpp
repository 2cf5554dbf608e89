#include "EmbeddedFonts.h"

#include "Logger.h"

#include <QFontDatabase>
#include <QGuiApplication>

QString EmbeddedFonts::dashboardFamily() {
    static const QString family = [] {
        QString registered;
        for (const char* face : {"400Regular", "600SemiBold", "700Bold"}) {
            const QString path =
                QStringLiteral(":/fonts/NunitoSans_%1.ttf").arg(QLatin1String(face));
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (id < 0 || families.isEmpty()) {
                Logger::shared().error("Unable to load font %s", qUtf8Printable(path));
                continue;
            }
            registered = families.first();
        }
        return registered.isEmpty() ? QGuiApplication::font().family() : registered;
    }();
    return family;
}
