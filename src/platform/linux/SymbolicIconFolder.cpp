/*
 * Keeps the shown icon as an SVG file in a temporary folder, under a name derived from its
 * content. The first call of show that needs the folder makes it; each new picture is then
 * written, the one before removed, and the new one recorded last. A failed write therefore leaves
 * the previous icon and its name in force, and the same picture is tried again at the next call.
 */
#include "SymbolicIconFolder.h"

#include "Logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

SymbolicIconFolder::SymbolicIconFolder(Logger& logger) : logger_(logger) {}

SymbolicIconFolder::~SymbolicIconFolder() = default;

QString SymbolicIconFolder::path() const {
    return folder_ ? folder_->path() : QString();
}

QString SymbolicIconFolder::show(const QByteArray& svg) {
    // The name is checked too: svg_ starts out empty, and an empty picture would match it before
    // anything was written.
    if (svg == svg_ && !iconName_.isEmpty()) {
        return iconName_;
    }
    if (!folder_) {
        if (unavailable_) {
            return {};
        }
        // Said once: the runtime folder does not come back while we run.
        unavailable_ = true;
        // The runtime folder is the user's own (0700) and lives as long as the session.
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty()) {
            logger_.error("No runtime folder for the status item's icon");
            return {};
        }
        folder_ = std::make_unique<QTemporaryDir>(runtime + QStringLiteral("/pellum-icons-XXXXXX"));
        if (!folder_->isValid()) {
            logger_.error("Unable to make a folder for the status item's icon: %s",
                          qUtf8Printable(folder_->errorString()));
            folder_.reset();
            return {};
        }
        // Set ahead of the attempts and cleared only here, so that either early return above
        // leaves it set.
        unavailable_ = false;
    }
    const QString name =
        QStringLiteral("pellum-%1-symbolic")
            .arg(QLatin1String(
                QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex().left(16)));
    // QSaveFile puts the file in place only at commit, so a host does not load a half-written
    // icon.
    QSaveFile file(folder_->filePath(name + QStringLiteral(".svg")));
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) {
        logger_.error("Unable to write the status item's icon: %s",
                      qUtf8Printable(file.errorString()));
        return {};
    }
    // Under an equal name the file just written is the current one and must stay.
    if (!iconName_.isEmpty() && iconName_ != name) {
        QFile::remove(folder_->filePath(iconName_ + QStringLiteral(".svg")));
    }
    svg_ = svg;
    iconName_ = name;
    return iconName_;
}
