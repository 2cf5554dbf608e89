#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// An install of Pellum from a release archive into a prefix of the user's (~/.local, say): the
// prefix holds bin/pellum and the install manifest. Beside the prefix lie the staging folder,
// where an update is downloaded and unpacked, and the previous version, kept after an update so
// that it can be put back when the new one does not start.
class ArchiveInstall {
public:
    static constexpr const char* EXECUTABLE = "bin/pellum";

    explicit ArchiveInstall(const QString& prefix);

    // The archive install that holds the running executable: the prefix above its bin folder,
    // when that prefix holds the manifest and the user can write to it. Absent for any other
    // install (a distribution's package, a build tree).
    static std::optional<ArchiveInstall> locate(const QString& executablePath);

    // Tells a waiting previous version that the updated program has started (see
    // waitingForLaunch()). Does nothing when no update is waiting for it.
    static void confirmLaunch(const QString& executablePath);

    QString prefix() const { return prefix_; }
    QString executablePath() const;
    QString stagingPath() const { return prefix_ + QLatin1String(".pellum-update"); }
    QString previousPath() const { return prefix_ + QLatin1String(".pellum-previous"); }
    QString downloadPath() const;
    QString unpackedTreePath() const;
    QString launchPendingPath() const;
    QString launchConfirmedPath() const;

    // An empty staging folder; empty string on success, otherwise why not.
    QString prepareStaging() const;
    void removeStaging() const;

    // The unpacked tree is a Pellum install: an executable bin/pellum and a manifest.
    QString checkTree(const QStringList& files) const;

    // Swaps the unpacked tree into the prefix with renames: the files of the installed version
    // (its manifest's list) and any file the new one replaces go to the previous-version folder,
    // then the new files take their places. When a rename fails, the ones done are undone, so
    // the prefix is as it was. Empty string on success.
    QString install(const QStringList& files) const;

    // Puts the previous version back: removes the files of the installed version and moves the
    // kept ones back. Empty string on success.
    QString rollback() const;

private:
    QString prefix_;
};
