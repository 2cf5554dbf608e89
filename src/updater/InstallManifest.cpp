/*
 * Reads an install manifest into a version, a build and the list of paths by which ArchiveInstall
 * moves and removes files. read() bounds the size and hands the text to parse(), which rejects the
 * whole of it for a malformed line or a missing version or build, but merely drops a path it does
 * not accept.
 */
#include "InstallManifest.h"

#include "ArchiveEntryPath.h"

#include <QFile>

std::optional<InstallManifest> InstallManifest::read(const QString& path) {
    QFile file(path);
    // A manifest is a short list; anything far larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024) {
        return std::nullopt;
    }
    return parse(file.readAll());
}

std::optional<InstallManifest> InstallManifest::parse(const QByteArray& text) {
    InstallManifest manifest;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // No space, or one at the start, leaves no key. A line with an unknown key is passed over
        // instead.
        if (space <= 0) {
            return std::nullopt;
        }
        const QString key = line.left(space);
        const QString value = line.mid(space + 1);
        if (key == QLatin1String("version")) {
            manifest.version = value.trimmed();
        } else if (key == QLatin1String("build")) {
            manifest.build = value.trimmed();
        } else if (key == QLatin1String("file")) {
            // Not trimmed like the other values, as a space can belong to a file name.
            const std::optional<QString> path = ArchiveEntryPath::safe(value);
            if (path && !path->isEmpty() && *path != QLatin1String(RELATIVE_PATH)) {
                manifest.files.append(*path);
            }
        }
    }
    if (manifest.version.isEmpty() || manifest.build.isEmpty()) {
        return std::nullopt;
    }
    return manifest;
}
