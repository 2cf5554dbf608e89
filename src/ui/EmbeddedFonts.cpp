#include "EmbeddedFonts.h"

#include "Logger.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace {

QString facePath(const char* face) {
    return QStringLiteral(":/fonts/NunitoSans_%1.ttf").arg(QLatin1String(face));
}

// The face's file, as the resource's own bytes where they are stored uncompressed (the status
// item's face): from the path, the font database would copy each file onto the heap, and the font
// engine would copy the face in use once more, for the life of the process. A compressed face is
// unpacked onto the heap once. Empty when the resource is missing.
QByteArray faceData(const char* face) {
    const QResource resource(facePath(face));
    if (!resource.isValid()) {
        return {};
    }
    return resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                         qsizetype(resource.size()))
               : resource.uncompressedData();
}

// The face's family, registered from its file's bytes. Empty when it cannot be registered
// (logged).
QString registerFace(const char* face) {
    const QString path = facePath(face);
    const int id = QFontDatabase::addApplicationFontFromData(faceData(face));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        Logger::shared(LogCategory::windows).error("Unable to load font %s", qUtf8Printable(path));
        return {};
    }
    return families.first();
}

} // namespace

QByteArray EmbeddedFonts::boldFaceData() {
    return faceData("700Bold");
}

QString EmbeddedFonts::boldFamily() {
    static const QString family = [] {
        const QString registered = registerFace("700Bold");
        return registered.isEmpty() ? QGuiApplication::font().family() : registered;
    }();
    return family;
}

QString EmbeddedFonts::dashboardFamily() {
    static const QString family = [] {
        QString registered;
        for (const char* face : {"400Regular", "600SemiBold"}) {
            if (const QString name = registerFace(face); !name.isEmpty()) {
                registered = name;
            }
        }
        const QString bold = boldFamily();
        return registered.isEmpty() ? bold : registered;
    }();
    return family;
}
