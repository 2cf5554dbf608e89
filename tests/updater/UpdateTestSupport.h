/*
 * Makes the inputs for updater tests and records what the updater reports back. Entry lists become
 * archive bytes in tarXz(); releaseArchive() adds a manifest to them, sign() signs them, and
 * feed() puts address, length and signature into the XML that announces them.
 * makeInstalledPrefix() writes the older install to update from, using the same manifest() text,
 * and snapshotTree() shows what changed on disk. sign() does not initialise libsodium itself, so
 * call makeKeys() first. The writeFile() and makeInstalledPrefix() results are bools that a test
 * has to check.
 */
#pragma once

#include "AppcastItem.h"
#include "UpdateUserDriver.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>
#include <sys/stat.h>

// What the updater's tests build: key pairs, signed archives, feeds, install prefixes.
namespace UpdateTestSupport {

struct KeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};

inline KeyPair makeKeys() {
    // sodium_init() returns 1 when the library is already set up, so only a negative result is a
    // failure and makeKeys() may be called repeatedly.
    if (sodium_init() < 0) {
        qFatal("libsodium");
    }
    // libsodium writes through bare pointers, so both buffers need their full size beforehand: 32
    // bytes for the public key, 64 for the secret one.
    KeyPair keys{QByteArray(crypto_sign_PUBLICKEYBYTES, 0),
                 QByteArray(crypto_sign_SECRETKEYBYTES, 0)};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(keys.publicKey.data()),
                        reinterpret_cast<unsigned char*>(keys.secretKey.data()));
    return keys;
}

inline QByteArray sign(const QByteArray& bytes, const QByteArray& secretKey) {
    QByteArray signature(crypto_sign_BYTES, 0);
    // The length output can be null because a detached Ed25519 signature has a fixed size, 64
    // bytes. The secret key must be the full 64 bytes, as its length is not passed on.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(bytes.constData()),
                         static_cast<unsigned long long>(bytes.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

// One archive member. Directories and fifos ignore the content; hard links and fifos have no
// helper below, so a test fills in the struct itself.
struct Entry {
    enum class Kind { file, directory, symlink, hardlink, fifo };
    QString path;
    QByteArray content; // a file's bytes, or a link's target
    Kind kind = Kind::file;
    // Permission bits only; tarXz() takes the file type from the kind.
    int mode = 0644;
};

inline Entry file(const QString& path, const QByteArray& content, int mode = 0644) {
    return {path, content, Entry::Kind::file, mode};
}
inline Entry directory(const QString& path) {
    Entry entry;
    entry.path = path;
    entry.kind = Entry::Kind::directory;
    entry.mode = 0755;
    return entry;
}
inline Entry symlinkEntry(const QString& path, const QByteArray& target) {
    return {path, target, Entry::Kind::symlink, 0777};
}

// A .tar.xz of the entries, as bytes.
inline QByteArray tarXz(const QList<Entry>& entries) {
    archive* writer = archive_write_new();
    archive_write_add_filter_xz(writer);
    archive_write_set_format_pax_restricted(writer);
    // The compressed archive must fit in these 16 MiB, since libarchive fills the given memory and
    // does not grow it.
    QByteArray output(16 * 1024 * 1024, 0);
    size_t used = 0;
    // libarchive keeps the addresses of the buffer and of the counter until the writer is closed,
    // so neither may be moved or resized before that.
    archive_write_open_memory(writer, output.data(), size_t(output.size()), &used);
    for (const Entry& entry : entries) {
        archive_entry* header = archive_entry_new();
        const QByteArray path = entry.path.toUtf8();
        // The path goes in as the entry gives it, without any tidying here, so a test can ask for
        // an odd one such as "../x".
        archive_entry_set_pathname(header, path.constData());
        archive_entry_set_perm(header, mode_t(entry.mode));
        switch (entry.kind) {
        case Entry::Kind::file:
            archive_entry_set_filetype(header, AE_IFREG);
            // Tar stores the size ahead of the data, so it must be set before the header is
            // written.
            archive_entry_set_size(header, entry.content.size());
            break;
        case Entry::Kind::directory:
            archive_entry_set_filetype(header, AE_IFDIR);
            break;
        case Entry::Kind::symlink:
            archive_entry_set_filetype(header, AE_IFLNK);
            archive_entry_set_symlink(header, entry.content.constData());
            break;
        case Entry::Kind::hardlink:
            archive_entry_set_filetype(header, AE_IFREG);
            // A hard link is a regular file entry that names an earlier path and carries no data
            // of its own.
            archive_entry_set_hardlink(header, entry.content.constData());
            break;
        case Entry::Kind::fifo:
            archive_entry_set_filetype(header, AE_IFIFO);
            break;
        }
        archive_write_header(writer, header);
        // Only regular files have a body; for links the content has already gone into the header
        // as the target.
        if (entry.kind == Entry::Kind::file && !entry.content.isEmpty()) {
            archive_write_data(writer, entry.content.constData(), size_t(entry.content.size()));
        }
        archive_entry_free(header);
    }
    // Closing flushes the xz stream and the end of the archive, so the counter is final only after
    // this and the truncation has to follow it.
    archive_write_close(writer);
    archive_write_free(writer);
    output.truncate(qsizetype(used));
    return output;
}

// For version "0.2.0", build "2" and the file "bin/pellum", the lines are "# test manifest",
// "version 0.2.0", "build 2" and "file bin/pellum".
inline QByteArray manifest(const QString& version, const QString& build, const QStringList& files) {
    QByteArray text =
        "# test manifest\nversion " + version.toUtf8() + "\nbuild " + build.toUtf8() + "\n";
    for (const QString& path : files) {
        text += "file " + path.toUtf8() + "\n";
    }
    return text;
}

// The program of a release, as a shell script that confirms its start the way Pellum does and
// records the arguments it was given.
inline QByteArray confirmingProgram(const QByteArray& marker) {
    // The marker sits in a shell comment so that programs can be told apart, and must not contain
    // a newline. Started as /x/local/bin/pellum, the script finds the prefix /x/local and renames
    // the file in /x/local.pellum-update.
    return "#!/bin/sh\n# " + marker +
           "\n"
           "prefix=$(cd \"$(dirname \"$0\")/..\" && pwd)\n"
           "printf '%s\\n' \"$@\" > \"$PELLUM_TEST_ENV_DIR/relaunched-with\"\n"
           "mv \"$prefix.pellum-update/launch-pending\" "
           "\"$prefix.pellum-update/launch-confirmed\"\n";
}
// Exits without touching launch-pending, so this start is never confirmed.
inline QByteArray failingProgram() {
    return "#!/bin/sh\nexit 1\n";
}

// A release archive: bin/pellum, a shared file and the manifest.
inline QByteArray releaseArchive(const QString& version, const QString& build,
                                 const QByteArray& program, const QList<Entry>& extra = {}) {
    // The manifest does not list itself, but it lists every extra entry whatever its kind, links
    // and directories included.
    QStringList files{QStringLiteral("bin/pellum"), QStringLiteral("share/pellum/notes.txt")};
    for (const Entry& entry : extra) {
        files.append(entry.path);
    }
    QList<Entry> entries{
        file(QStringLiteral("bin/pellum"), program, 0755),
        file(QStringLiteral("share/pellum/notes.txt"), "release " + version.toUtf8()),
        file(QStringLiteral("share/pellum/archive-install.manifest"),
             manifest(version, build, files))};
    entries.append(extra);
    return tarXz(entries);
}

inline bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    // A folder that cannot be made is noticed one step later, when opening the file fails.
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        return false;
    }
    out.close();
    if (executable) {
        // Adds the owner's execute bit to the permissions the new file already has.
        out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
    }
    return true;
}

// A missing file and an empty one both give empty bytes; check for existence separately where the
// difference matters.
inline QByteArray readFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Every file under a folder with its bytes (links as "-> target"), to compare before and after.
inline QMap<QString, QByteArray> snapshotTree(const QString& root) {
    QMap<QString, QByteArray> tree;
    // System brings in broken links and fifos, Hidden the dot files. Folders are not recorded
    // themselves, so an empty one that appears or vanishes goes unnoticed.
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Qt gives a link's target as an absolute path, so the same relative link in two different
        // roots compares as different.
        tree.insert(QDir(root).relativeFilePath(path),
                    info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8() : readFile(path));
    }
    return tree;
}

// An archive install of version 0.1.0 (build 1) in the prefix, with a file of another program
// beside Pellum's.
inline bool makeInstalledPrefix(const QString& prefix) {
    // The chain stops at the first failed write. old-only.txt is in this manifest but not among
    // the files of releaseArchive(), so it stands for a file that a newer release dropped.
    return writeFile(prefix + QStringLiteral("/bin/pellum"), "#!/bin/sh\n# old version\n", true) &&
           writeFile(prefix + QStringLiteral("/share/pellum/old-only.txt"), "only in 0.1.0") &&
           writeFile(prefix + QStringLiteral("/bin/other-tool"), "not Pellum's", true) &&
           writeFile(prefix + QStringLiteral("/share/pellum/archive-install.manifest"),
                     manifest(QStringLiteral("0.1.0"), QStringLiteral("1"),
                              {QStringLiteral("bin/pellum"),
                               QStringLiteral("share/pellum/old-only.txt")}));
}

// Records what the updater shows, and answers as the test tells it.
class RecordingDriver : public UpdateUserDriver {
public:
    // The calls in order, as short texts a test can compare, for example "checking" and then
    // "found 0.3.0".
    QStringList shown;
    std::optional<AppcastItem> offered;
    bool offeredInstallable = false;
    std::optional<UpdateError> error;
    // -1 means no progress has been reported yet, as 0 is a real byte count.
    qint64 lastReceived = -1;
    qint64 lastTotal = -1;

    void showChecking() override { shown << QStringLiteral("checking"); }
    void showUpToDate(const QString& version) override {
        shown << QStringLiteral("upToDate ") + version;
    }
    void showUpdateFound(const AppcastItem& item, const QString&, bool installable) override {
        shown << QStringLiteral("found ") + item.displayVersion();
        offered = item;
        offeredInstallable = installable;
    }
    void showDownloadProgress(qint64 received, qint64 total) override {
        // Only the first report adds "downloading", however many follow. The counters are not
        // reset, so a second download with the same driver adds no entry.
        if (lastReceived < 0) {
            shown << QStringLiteral("downloading");
        }
        lastReceived = received;
        lastTotal = total;
    }
    void showReadyToInstall(const AppcastItem& item) override {
        shown << QStringLiteral("ready ") + item.displayVersion();
    }
    void showInstalling() override { shown << QStringLiteral("installing"); }
    void showError(const UpdateError& e) override {
        // The text says only that an error came; its details are in the error field.
        shown << QStringLiteral("error");
        error = e;
    }
    void dismiss() override { shown << QStringLiteral("dismiss"); }
};

// One feed item in the shape our feeds have.
struct FeedItem {
    QString build;
    QString shortVersion;
    QString url;
    // Written to the feed as given and not derived from an archive, so a test sets it to the real
    // size or deliberately to another.
    qint64 length = 0;
    // Raw bytes as sign() returns them; feed() does the base64 encoding.
    QByteArray signature;
    QString minimumSystem;
    QString notes;
};

inline QByteArray feed(const QList<FeedItem>& items) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rss version=\"2.0\" "
                     "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
                     "<channel><title>Pellum</title>\n";
    for (const FeedItem& item : items) {
        // Values are inserted without XML escaping, so an ampersand in an address must already be
        // escaped by the caller. Items keep the order of the list.
        xml += "<item><title>Pellum " + item.shortVersion.toUtf8() + "</title>";
        // The build number goes into sparkle:version, and the version people read into
        // shortVersionString.
        xml += "<sparkle:version>" + item.build.toUtf8() + "</sparkle:version>";
        xml += "<sparkle:shortVersionString>" + item.shortVersion.toUtf8() +
               "</sparkle:shortVersionString>";
        // An empty value leaves the element out entirely, which differs from an element with no
        // text.
        if (!item.minimumSystem.isEmpty()) {
            xml += "<sparkle:minimumSystemVersion>" + item.minimumSystem.toUtf8() +
                   "</sparkle:minimumSystemVersion>";
        }
        if (!item.notes.isEmpty()) {
            // CDATA lets notes contain tags and ampersands as they are, but "]]>" in the notes
            // would end it early.
            xml += "<description><![CDATA[" + item.notes.toUtf8() + "]]></description>";
        }
        xml += "<enclosure url=\"" + item.url.toUtf8() + "\" length=\"" +
               QByteArray::number(item.length) +
               "\" type=\"application/x-xz\" sparkle:edSignature=\"" + item.signature.toBase64() +
               "\"/>";
        xml += "</item>\n";
    }
    xml += "</channel></rss>\n";
    return xml;
}

} // namespace UpdateTestSupport
