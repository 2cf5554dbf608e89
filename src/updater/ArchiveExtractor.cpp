/*
 * Unpacks a tar archive into a folder, entry by entry, and stops at the first thing it does not
 * accept. Each entry passes its path, duplicate and type checks before anything is created for it,
 * and the sets of links, files and folders made so far let later entries be judged against earlier
 * ones. Limits on the entry count, path length and total bytes are applied as the archive is read.
 * The result holds either the relative paths of the files and links created or an error with an
 * empty list.
 */
#include "ArchiveExtractor.h"

#include "ArchiveEntryPath.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <unistd.h>

namespace {

// Lets the unique_ptr release the libarchive handle on every early return.
struct ArchiveCloser {
    void operator()(archive* handle) const { archive_read_free(handle); }
};

// libarchive may give no UTF-8 form of a name, in which case the raw bytes are used. With neither,
// the text is empty, which the path and link checks refuse.
QString entryText(const char* utf8, const char* raw) {
    return QString::fromUtf8(utf8 != nullptr ? utf8 : (raw != nullptr ? raw : ""));
}

} // namespace

ArchiveExtractor::Result ArchiveExtractor::extract(const QString& archivePath,
                                                   const QString& destination,
                                                   const Limits& limits) {
    Result result;
    // Clears the list but not the disk: entries unpacked before the refusal stay in the
    // destination, so an error can leave a partial tree there.
    const auto refuse = [&result](const QString& why) {
        result.error = why;
        result.files.clear();
        return result;
    };
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(),
                                   64 * 1024) != ARCHIVE_OK) {
        return refuse(QStringLiteral("the archive cannot be opened: %1")
                          .arg(QString::fromUtf8(archive_error_string(reader.get()))));
    }
    const QDir root(destination);
    // These hold cleaned relative paths, so "./a//b" and "a/b" count as the same place.
    QSet<QString> links;
    QSet<QString> files;
    QSet<QString> folders;
    qint64 entries = 0;
    qint64 total = 0;
    archive_entry* entry = nullptr;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) {
            break;
        }
        // Anything but a plain success ends the extraction, including libarchive's warnings.
        if (status != ARCHIVE_OK) {
            return refuse(QStringLiteral("the archive is damaged: %1")
                              .arg(QString::fromUtf8(archive_error_string(reader.get()))));
        }
        // Every header counts, folders and the root entry too. With a limit of 100, the 101st is
        // refused.
        if (++entries > limits.maxEntries) {
            return refuse(
                QStringLiteral("the archive holds more than %1 entries").arg(limits.maxEntries));
        }
        const QString name =
            entryText(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
        const std::optional<QString> path = ArchiveEntryPath::safe(name, limits.maxPathLength);
        if (!path) {
            return refuse(QStringLiteral("the archive holds the unsafe path \"%1\"").arg(name));
        }
        const mode_t type = archive_entry_filetype(entry);
        if (path->isEmpty()) {
            if (type == AE_IFDIR) {
                continue; // the tree's own root, "./"
            }
            return refuse(QStringLiteral("the archive holds the unsafe path \"%1\"").arg(name));
        }
        // Nothing may be written through a link, nor twice to one place.
        const QStringList parts = path->split(QLatin1Char('/'));
        // For "a/b/c" this tests "a", "a/b" and "a/b/c". A link is refused at any of them, a file
        // only as a parent, since a file at the full path is caught by the next check.
        for (qsizetype i = 1; i <= parts.size(); ++i) {
            const QString prefix = parts.mid(0, i).join(QLatin1Char('/'));
            if (links.contains(prefix) || (i < parts.size() && files.contains(prefix))) {
                return refuse(QStringLiteral("\"%1\" leads through a link or a file").arg(name));
            }
        }
        // A folder may be listed again, as archives often do, but a file or link may not take the
        // place of a folder, nor anything the place of a file.
        if (files.contains(*path) || (type != AE_IFDIR && folders.contains(*path))) {
            return refuse(QStringLiteral("the archive holds \"%1\" twice").arg(name));
        }
        // This has to come before the type checks, because a hard link can carry the type of a
        // regular file.
        if (archive_entry_hardlink(entry) != nullptr) {
            return refuse(QStringLiteral("the archive holds the hard link \"%1\"").arg(name));
        }
        const QString target = root.filePath(*path);
        if (type == AE_IFDIR) {
            if (!root.mkpath(*path)) {
                return refuse(QStringLiteral("cannot create the folder \"%1\"").arg(*path));
            }
            folders.insert(*path);
            continue;
        }
        // Archives need not list a folder before its contents, so missing parents are made here.
        if (!root.mkpath(QFileInfo(*path).path())) {
            return refuse(QStringLiteral("cannot create the folder of \"%1\"").arg(*path));
        }
        // Parents that were only implied are recorded as well: after "a/b/c", a later file or link
        // named "a" or "a/b" is refused.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            folders.insert(parts.mid(0, i).join(QLatin1Char('/')));
        }
        if (type == AE_IFLNK) {
            const QString linkTarget =
                entryText(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry));
            if (!ArchiveEntryPath::isSafeLinkTarget(linkTarget)) {
                return refuse(QStringLiteral("the link \"%1\" leads out of the tree (%2)")
                                  .arg(name, linkTarget));
            }
            if (::symlink(QFile::encodeName(linkTarget).constData(),
                          QFile::encodeName(target).constData()) != 0) {
                return refuse(QStringLiteral("cannot create the link \"%1\"").arg(*path));
            }
            // From here on, an entry at or below this path is refused by the prefix check above.
            links.insert(*path);
            result.files.append(*path);
            continue;
        }
        if (type != AE_IFREG) {
            return refuse(QStringLiteral("the archive holds the special file \"%1\"").arg(name));
        }
        // Refuses an oversized entry by its declared size before its file is created. The total
        // never exceeds the limit at this point, so the subtraction cannot go negative, while
        // adding the declared size to the total could overflow.
        if (archive_entry_size_is_set(entry) &&
            archive_entry_size(entry) > limits.maxTotalBytes - total) {
            return refuse(QStringLiteral("the archive unpacks to more than %1 bytes")
                              .arg(limits.maxTotalBytes));
        }
        QFile file(target);
        // NewOnly fails if something already exists at the path, so files left in the destination
        // by an earlier run stop the extraction and are not overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return refuse(QStringLiteral("cannot write \"%1\": %2").arg(*path, file.errorString()));
        }
        for (;;) {
            const la_ssize_t read = archive_read_data(reader.get(), buffer.data(), buffer.size());
            if (read == 0) {
                break;
            }
            if (read < 0) {
                return refuse(QStringLiteral("the archive is damaged: %1")
                                  .arg(QString::fromUtf8(archive_error_string(reader.get()))));
            }
            total += read;
            // The bytes really read are counted too, since a declared size may be absent. The test
            // comes before the write, so no more than the limit reaches the disk.
            if (total > limits.maxTotalBytes) {
                return refuse(QStringLiteral("the archive unpacks to more than %1 bytes")
                                  .arg(limits.maxTotalBytes));
            }
            if (file.write(buffer.constData(), read) != read) {
                return refuse(
                    QStringLiteral("cannot write \"%1\": %2").arg(*path, file.errorString()));
            }
        }
        // Only the executable bit survives: no set-id bits, no world-writable files.
        const bool executable = (archive_entry_perm(entry) & 0111) != 0;
        // The base is 0644, and an execute bit for any class in the archive adds all three: 0600
        // becomes 0644 and 0700 becomes 0755.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (executable) {
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        }
        // The flush brings out a failed buffered write, such as on a full disk, while it can still
        // be reported; the file object's destructor would give no result.
        if (!file.setPermissions(permissions) || !file.flush()) {
            return refuse(QStringLiteral("cannot write \"%1\": %2").arg(*path, file.errorString()));
        }
        files.insert(*path);
        result.files.append(*path);
    }
    return result;
}
