#include "EmbeddedFonts.h"

#include "Logger.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

QString EmbeddedFonts::dashboardFamily() {
    static const QString family = [] {
        QString registered;
        for (const char* face : {"400Regular", "600SemiBold", "700Bold"}) {
            const QString path =
                QStringLiteral(":/fonts/NunitoSans_%1.ttf").arg(QLatin1String(face));
            // Registered from the resource's own bytes, which are stored uncompressed: from the
            // path, the font database would copy each file onto the heap, and the font engine
            // would copy the face in use once more, for the life of the process.
            const QResource resource(path);
            const QByteArray data =
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                              qsizetype(resource.size()))
                    : resource.uncompressedData();
            const int id = QFontDatabase::addApplicationFontFromData(data);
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
