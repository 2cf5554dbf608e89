#include "OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnerOnlyFiles {

bool makeFolders(const QString& folder) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(path).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makeFolders(parent)) {
        return false;
    }
    // The umask can only take bits away from 0700.
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        return false;
    }
    return QFileInfo(path).isDir();
}

std::optional<QString> write(const QString& path, const QByteArray& bytes,
                             QFileDevice::Permissions permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The new file is made with the umask's permissions (or a copy of the old file's): set ours
    // before anything is in it.
    if (!file.setPermissions(permissions)) {
        file.cancelWriting();
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

bool withdrawOthersWrite(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid()) {
        return false;
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
        return true;
    }
    return ::chmod(native.constData(), status.st_mode & 07755) == 0;
}

} // namespace OwnerOnlyFiles
