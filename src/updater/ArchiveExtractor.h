#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Unpacks a release archive (.tar.xz, through libarchive) into an empty folder, refusing anything
// that could reach outside it: absolute paths, "..", links that leave the tree or that later
// entries would be written through, hard links, devices, duplicates, and more data or entries
// than a release holds.
class ArchiveExtractor {
public:
    struct Limits {
        qint64 maxTotalBytes = 512LL * 1024 * 1024;
        qint64 maxEntries = 10'000;
        int maxPathLength = 1024;
    };

    struct Result {
        // Empty on success; otherwise what was refused.
        QString error;
        // The regular files and links unpacked, as relative paths.
        QStringList files;
    };

    static Result extract(const QString& archivePath, const QString& destination,
                          const Limits& limits);
    static Result extract(const QString& archivePath, const QString& destination) {
        return extract(archivePath, destination, Limits{});
    }
};
