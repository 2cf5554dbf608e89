/*
 * Swaps an unpacked release into a prefix by renaming files, and can swap the earlier version
 * back. The folders it works with are derived from prefix_ alone, so separate objects, even in
 * separate processes, agree on them. An update calls prepareStaging(), has the archive unpacked,
 * then calls checkTree() and install(), with rollback() as the way back. What passes between these
 * steps lies on disk: the manifest names the files of the installed version, and the
 * previous-version folder holds what install() moved aside.
 */
#include "ArchiveInstall.h"

#include "InstallManifest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// lstat-like: a dangling link exists too.
bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// On POSIX this replaces a file already at the target, and it fails with errno set when the two
// paths lie on different file systems.
bool renamePath(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A path that is already gone counts as removed, so callers need not check first.
bool removePath(const QString& path) {
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

// A folder of ours beside the prefix, removed with what it holds; a link in its place is removed
// itself, never followed.
bool removeFolder(const QString& path) {
    if (QFileInfo(path).isSymLink()) {
        return removePath(path);
    }
    // Also true when there is no such folder, so a first update passes here.
    return QDir(path).removeRecursively();
}

} // namespace

// The names of the sibling folders are appended to prefix_, so a trailing slash has to go:
// "/home/u/.local/" gives "/home/u/.local.pellum-update", while with the slash kept the folder
// would lie inside the prefix.
ArchiveInstall::ArchiveInstall(const QString& prefix)
    : prefix_(QDir::cleanPath(QDir(prefix).absolutePath())) {}

std::optional<ArchiveInstall> ArchiveInstall::locate(const QString& executablePath) {
    const QFileInfo executable(executablePath);
    const QDir bin = executable.absoluteDir();
    if (bin.dirName() != QLatin1String("bin")) {
        return std::nullopt;
    }
    ArchiveInstall install(QFileInfo(bin.absolutePath()).path());
    const QString manifest =
        QDir(install.prefix_).filePath(QLatin1String(InstallManifest::RELATIVE_PATH));
    if (!InstallManifest::read(manifest)) {
        return std::nullopt;
    }
    // The swap renames in the prefix and creates folders beside it.
    const QFileInfo prefix(install.prefix_);
    const QFileInfo parent(prefix.path());
    // A rename needs write access to the folder that holds the entry, not to the file, so folders
    // are asked. One that is not looked at here shows up as a failed move in install().
    if (!prefix.isWritable() || !parent.isWritable() ||
        !QFileInfo(bin.absolutePath()).isWritable() ||
        !QFileInfo(QFileInfo(manifest).path()).isWritable()) {
        return std::nullopt;
    }
    return install;
}

void ArchiveInstall::confirmLaunch(const QString& executablePath) {
    const QDir bin = QFileInfo(executablePath).absoluteDir();
    const ArchiveInstall install(QFileInfo(bin.absolutePath()).path());
    if (QFileInfo::exists(install.launchPendingPath())) {
        // Renaming the marker, instead of writing a second one, means that one of the two names
        // exists at every moment.
        renamePath(install.launchPendingPath(), install.launchConfirmedPath());
    }
}

QString ArchiveInstall::executablePath() const {
    return QDir(prefix_).filePath(QLatin1String(EXECUTABLE));
}
QString ArchiveInstall::downloadPath() const {
    return QDir(stagingPath()).filePath(QStringLiteral("update.tar.xz"));
}
QString ArchiveInstall::unpackedTreePath() const {
    return QDir(stagingPath()).filePath(QStringLiteral("tree"));
}
QString ArchiveInstall::launchPendingPath() const {
    return QDir(stagingPath()).filePath(QStringLiteral("launch-pending"));
}
QString ArchiveInstall::launchConfirmedPath() const {
    return QDir(stagingPath()).filePath(QStringLiteral("launch-confirmed"));
}

QString ArchiveInstall::prepareStaging() const {
    removeStaging();
    // Creates the staging folder too, on the way to the tree folder inside it.
    if (!QDir().mkpath(unpackedTreePath())) {
        return QStringLiteral("cannot create %1").arg(stagingPath());
    }
    QFile::setPermissions(stagingPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return {};
}

void ArchiveInstall::removeStaging() const {
    removeFolder(stagingPath());
}

QString ArchiveInstall::checkTree(const QStringList& files) const {
    const QFileInfo executable(QDir(unpackedTreePath()).filePath(QLatin1String(EXECUTABLE)));
    // install() moves just what the list names, so being on disk is not enough. isFile() and
    // isExecutable() follow links, hence the separate test for one.
    if (!files.contains(QLatin1String(EXECUTABLE)) || !executable.isFile() ||
        executable.isSymLink() || !executable.isExecutable()) {
        return QStringLiteral("the archive holds no bin/pellum");
    }
    // Once in the prefix, this manifest is what locate() and the next install() read; both refuse
    // a prefix whose manifest does not parse.
    if (!files.contains(QLatin1String(InstallManifest::RELATIVE_PATH)) ||
        !InstallManifest::read(
            QDir(unpackedTreePath()).filePath(QLatin1String(InstallManifest::RELATIVE_PATH)))) {
        return QStringLiteral("the archive holds no install manifest");
    }
    return {};
}

QString ArchiveInstall::install(const QStringList& files) const {
    const QDir prefix(prefix_);
    const QDir tree(unpackedTreePath());
    const QDir previous(previousPath());
    const QString manifestPath = QLatin1String(InstallManifest::RELATIVE_PATH);
    const std::optional<InstallManifest> installed =
        InstallManifest::read(prefix.filePath(manifestPath));
    if (!installed) {
        return QStringLiteral("%1 holds no install manifest").arg(prefix_);
    }
    // The version before the previous one is no longer needed.
    if (!removeFolder(previousPath()) || !QDir().mkpath(previousPath())) {
        return QStringLiteral("cannot prepare %1").arg(previousPath());
    }

    // Say the old version has bin/pellum and lib/a, the new one bin/pellum and lib/b. The list
    // becomes bin/pellum, lib/a, the manifest, lib/b: the first three move aside, and lib/b does
    // too if a foreign file has that name.
    QStringList outgoing = installed->files;
    // The manifest does not list itself, and rollback() takes its presence among the kept files as
    // the sign that there is a version to return to.
    outgoing.append(manifestPath);
    for (const QString& file : files) {
        if (!outgoing.contains(file)) {
            outgoing.append(file);
        }
    }
    std::vector<std::pair<QString, QString>> done;
    const auto move = [&done](const QString& from, const QString& to) {
        if (!QDir().mkpath(QFileInfo(to).path()) || !renamePath(from, to)) {
            return false;
        }
        // Recorded only after the rename has worked, so undo() reverses completed moves alone.
        done.emplace_back(from, to);
        return true;
    };
    const auto undo = [&done](const QString& why) {
        // Backwards, because the new bin/pellum has to leave its place before the old one returns.
        // In forward order the old file would overwrite the new one and then be moved on into the
        // staging tree.
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            renamePath(step->second, step->first);
        }
        return why;
    };
    for (const QString& file : outgoing) {
        const QString path = prefix.filePath(file);
        // A listed file that is no longer there is skipped, and a folder is left where it is; the
        // next loop stops if a new file needs its place.
        if (present(path) && !QFileInfo(path).isDir() && !move(path, previous.filePath(file))) {
            // The text is complete before undo() runs, so the renames there cannot change the
            // errno it reports.
            return undo(QStringLiteral("cannot move %1 aside: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    for (const QString& file : files) {
        // A rename would replace what stands here without a word, and undo() could not bring it
        // back, as it was never moved aside.
        if (present(prefix.filePath(file))) {
            return undo(QStringLiteral("%1 is in the way").arg(prefix.filePath(file)));
        }
        if (!move(tree.filePath(file), prefix.filePath(file))) {
            return undo(
                QStringLiteral("cannot put %1 in place: %2")
                    .arg(prefix.filePath(file), QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    return {};
}

QString ArchiveInstall::rollback() const {
    const QDir prefix(prefix_);
    const QString manifestPath = QLatin1String(InstallManifest::RELATIVE_PATH);
    if (!QFileInfo::exists(QDir(previousPath()).filePath(manifestPath))) {
        return QStringLiteral("no previous version is kept in %1").arg(previousPath());
    }
    // Removes files that only the newer version has, which the kept ones would not overwrite. With
    // an unreadable manifest this step is skipped and the kept files still go back.
    if (const std::optional<InstallManifest> current =
            InstallManifest::read(prefix.filePath(manifestPath))) {
        for (const QString& file : current->files) {
            removePath(prefix.filePath(file));
        }
    }
    removePath(prefix.filePath(manifestPath));
    QString problem;
    // System is needed for dangling links and Hidden for dot files, both of which install() may
    // have moved here.
    QDirIterator kept(previousPath(),
                      QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    // Collected first, since the loop below moves files out of the folders being walked.
    QStringList paths;
    while (kept.hasNext()) {
        paths.append(kept.next());
    }
    const QDir previous(previousPath());
    for (const QString& path : paths) {
        const QString file = previous.relativeFilePath(path);
        const QString target = prefix.filePath(file);
        removePath(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !renamePath(path, target)) {
            // The loop goes on, so one stuck file does not hold back the others; the last failure
            // is the one reported.
            problem = QStringLiteral("cannot put %1 back").arg(target);
        }
    }
    // After a failure the folder stays, as it still holds the files that could not be moved.
    if (problem.isEmpty()) {
        removeFolder(previousPath());
    }
    return problem;
}
