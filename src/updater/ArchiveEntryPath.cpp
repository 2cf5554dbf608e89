#include "ArchiveEntryPath.h"

#include <QStringList>

namespace ArchiveEntryPath {

std::optional<QString> safe(const QString& path, int maxLength) {
    if (path.isEmpty() || path.size() > maxLength || path.startsWith(QLatin1Char('/')) ||
        path.contains(QChar(0))) {
        return std::nullopt;
    }
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            return std::nullopt;
        }
        if (part != QLatin1String(".")) {
            parts.append(part);
        }
    }
    return parts.join(QLatin1Char('/'));
}

bool isSafeLinkTarget(const QString& target) {
    // A relative target without ".." can only lead to the link's own folder or below it, and so
    // can every link it leads through: the whole chain stays inside the tree.
    if (target.isEmpty() || target.startsWith(QLatin1Char('/'))) {
        return false;
    }
    const QStringList parts = target.split(QLatin1Char('/'));
    return !parts.contains(QLatin1String(".."));
}

} // namespace ArchiveEntryPath
