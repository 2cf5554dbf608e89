/*
 * Turns SVG bytes into icon files named after their content, in a temporary folder made when the
 * first picture is shown. Showing a picture derives its name, writes the file unless the other
 * slot already has it, records it in the slot and only then drops the slot's previous file. Both
 * slots may share one file, so it goes only when neither names it.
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

bool SymbolicIconFolder::makeFolder() {
    if (folder_) {
        return true;
    }
    // Set before each attempt and cleared only on success, so either failure below stops later
    // calls from trying or logging again.
    if (unavailable_) {
        return false;
    }
    // Said once: the runtime folder does not come back while we run.
    unavailable_ = true;
    // The runtime folder is the user's own (0700) and lives as long as the session.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        logger_.error("No runtime folder for the status item's icon");
        return false;
    }
    folder_ = std::make_unique<QTemporaryDir>(runtime + QStringLiteral("/pellum-icons-XXXXXX"));
    if (!folder_->isValid()) {
        logger_.error("Unable to make a folder for the status item's icon: %s",
                      qUtf8Printable(folder_->errorString()));
        folder_.reset();
        return false;
    }
    unavailable_ = false;
    return true;
}

QString SymbolicIconFolder::show(const QByteArray& svg, Slot slot) {
    Shown& current = shown(slot);
    if (svg == current.svg && !current.name.isEmpty()) {
        return current.name;
    }
    if (!makeFolder()) {
        return {};
    }
    // Sixteen hex digits keep 64 bits of the hash: the same bytes give the same name in either
    // slot.
    const QString name =
        QStringLiteral("pellum-%1-symbolic")
            .arg(QLatin1String(
                QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex().left(16)));
    if (name != other(slot).name) {
        QSaveFile file(folder_->filePath(name + QStringLiteral(".svg")));
        // QSaveFile puts the file in place only at commit, so no half-written picture appears
        // under the name. On failure the slot keeps its previous picture.
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) {
            logger_.error("Unable to write the status item's icon: %s",
                          qUtf8Printable(file.errorString()));
            return {};
        }
    }
    // The slot takes the new name first: removeUnused compares with both slots, and would keep the
    // old file while the slot still named it.
    const QString previous = std::exchange(current.name, name);
    current.svg = svg;
    removeUnused(previous);
    return name;
}

void SymbolicIconFolder::clear(Slot slot) {
    Shown& current = shown(slot);
    const QString previous = std::exchange(current.name, QString());
    current.svg.clear();
    removeUnused(previous);
}

void SymbolicIconFolder::removeUnused(const QString& name) {
    if (folder_ && !name.isEmpty() && name != icon_.name && name != attention_.name) {
        QFile::remove(folder_->filePath(name + QStringLiteral(".svg")));
    }
}
