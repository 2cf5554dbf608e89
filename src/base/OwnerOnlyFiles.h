#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>

// Files that only their owner may change, whatever the process umask: with umask 000, Qt's
// own writes make folders 0777 and files 0666, and another user could then rewrite a file that
// the session runs (an autostart entry's Exec=) or reads.
namespace OwnerOnlyFiles {

// rw------- and rw-r--r--.
inline constexpr QFileDevice::Permissions PRIVATE =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions READABLE =
    PRIVATE | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Creates the folder and those above it that are missing, each 0700 as the XDG base
// directories ask; false when it cannot.
bool makeFolders(const QString& folder);

// Replaces the file with the bytes in one step (a new file renamed over it), with exactly the
// given permissions from the moment the new file exists. The reason on failure.
std::optional<QString> write(const QString& path, const QByteArray& bytes,
                             QFileDevice::Permissions permissions);

// Takes the group's and others' write permission off an existing regular file of ours (one made
// under a lax umask by an earlier version); false when it cannot.
bool withdrawOthersWrite(const QString& path);

} // namespace OwnerOnlyFiles
