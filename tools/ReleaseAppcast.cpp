/*
 * Turns a folder of .tar.xz archives into a Sparkle feed. write() takes the version of each
 * archive from readManifest() and its signature from ReleaseKeys::sign(), gathers them as Release
 * records, sorts these by build and writes one item for each. The first archive that cannot be
 * used ends the run with its reason. The feed is replaced only by the final commit, so a failure
 * before it leaves an existing appcast.xml as it was.
 */
#include "ReleaseAppcast.h"

#include "Appcast.h"
#include "ReleaseKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVersionNumber>
#include <QXmlStreamWriter>
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace ReleaseAppcast {

namespace {

struct ArchiveCloser {
    void operator()(archive* handle) const { archive_read_free(handle); }
};

struct Release {
    QString fileName;
    InstallManifest manifest;
    QByteArray signature;
    qint64 length = 0;
    QString notes;
    bool markdown = false;
    QDateTime date;
};

} // namespace

// Looks through the tar entries in order and parses the first one at
// InstallManifest::RELATIVE_PATH. Each return of nullopt comes with the reason in problem, which
// success leaves alone.
std::optional<InstallManifest> readManifest(const QString& archivePath, QString* problem) {
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(),
                                   64 * 1024) != ARCHIVE_OK) {
        *problem = QStringLiteral("%1: %2").arg(
            archivePath, QString::fromUtf8(archive_error_string(reader.get())));
        return std::nullopt;
    }
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        QString name = QString::fromUtf8(archive_entry_pathname(entry));
        // tar may store names with a leading ./, so ./share/x counts as share/x.
        if (name.startsWith(QLatin1String("./"))) {
            name = name.mid(2);
        }
        if (name != QLatin1String(InstallManifest::RELATIVE_PATH)) {
            continue;
        }
        QByteArray text;
        char buffer[16 * 1024];
        la_ssize_t read = 0;
        // The size is tested before each append, so text stops growing at 4 MiB, or less than one
        // buffer beyond it.
        while ((read = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0 &&
               text.size() < 4 * 1024 * 1024) {
            text.append(buffer, read);
        }
        std::optional<InstallManifest> manifest = InstallManifest::parse(text);
        if (!manifest) {
            *problem = QStringLiteral("%1: the install manifest has no version").arg(archivePath);
        }
        return manifest;
    }
    *problem = QStringLiteral("%1 holds no %2 (was it made by cpack?)")
                   .arg(archivePath, QLatin1String(InstallManifest::RELATIVE_PATH));
    return std::nullopt;
}

// options.secretKey has to be whole, as readSecretKey() gives it, because sign() passes it on
// without its length.
QString write(const QString& folder, const Options& options) {
    const QDir dir(folder);
    QList<Release> releases;
    for (const QFileInfo& file :
         dir.entryInfoList({QStringLiteral("*.tar.xz")}, QDir::Files, QDir::Name)) {
        QString problem;
        const std::optional<InstallManifest> manifest = readManifest(file.filePath(), &problem);
        if (!manifest) {
            return problem;
        }
        QFile archive(file.filePath());
        if (!archive.open(QIODevice::ReadOnly)) {
            return QStringLiteral("cannot read %1").arg(file.filePath());
        }
        Release release;
        release.fileName = file.fileName();
        release.manifest = *manifest;
        // Length and signature come from the same read, so they describe the same bytes.
        const QByteArray bytes = archive.readAll();
        release.length = bytes.size();
        release.signature = ReleaseKeys::sign(bytes, options.secretKey);
        // The publication date is the file's modification time; a copy that does not keep it
        // changes the feed.
        release.date = file.lastModified().toUTC();
        // Release notes sit beside the archive: NAME.md or NAME.html for NAME.tar.xz.
        const QString base = file.fileName().chopped(int(qstrlen(".tar.xz")));
        // For P-1.2.tar.xz this tries P-1.2.md, then P-1.2.html, and takes the first that opens.
        // With neither, notes stays empty and the item gets no description.
        for (const auto& [suffix, markdown] :
             {std::pair{QStringLiteral(".md"), true}, std::pair{QStringLiteral(".html"), false}}) {
            QFile notes(dir.filePath(base + suffix));
            if (notes.open(QIODevice::ReadOnly)) {
                release.notes = QString::fromUtf8(notes.readAll());
                release.markdown = markdown;
                break;
            }
        }
        releases.append(release);
    }
    if (releases.isEmpty()) {
        return QStringLiteral("%1 holds no .tar.xz archive").arg(folder);
    }
    std::sort(releases.begin(), releases.end(), [](const Release& a, const Release& b) {
        // The arguments are swapped to put the newest build first. Comparing as version numbers
        // puts 10 before 9, which comparing as text would not.
        return QVersionNumber::fromString(b.manifest.build) <
               QVersionNumber::fromString(a.manifest.build);
    });

    QSaveFile out(dir.filePath(QStringLiteral("appcast.xml")));
    if (!out.open(QIODevice::WriteOnly)) {
        return QStringLiteral("cannot write %1").arg(out.fileName());
    }
    QXmlStreamWriter xml(&out);
    const QString sparkle = QString::fromLatin1(Appcast::NAMESPACE);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Declared before the first element, so that rss carries the prefix for the sparkle names
    // below.
    xml.writeNamespace(sparkle, QStringLiteral("sparkle"));
    xml.writeStartElement(QStringLiteral("rss"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("channel"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Pellum"));
    for (const Release& release : releases) {
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeTextElement(QStringLiteral("title"),
                             QStringLiteral("Pellum %1").arg(release.manifest.version));
        // The C locale gives English day and month names whatever the machine's language, and the
        // fixed +0000 holds because the date was converted to UTC.
        xml.writeTextElement(
            QStringLiteral("pubDate"),
            QLocale::c().toString(release.date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss +0000")));
        xml.writeTextElement(sparkle, QStringLiteral("version"), release.manifest.build);
        xml.writeTextElement(sparkle, QStringLiteral("shortVersionString"),
                             release.manifest.version);
        if (!options.minimumSystemVersion.isEmpty()) {
            xml.writeTextElement(sparkle, QStringLiteral("minimumSystemVersion"),
                                 options.minimumSystemVersion);
        }
        if (!release.notes.isEmpty()) {
            xml.writeStartElement(QStringLiteral("description"));
            if (release.markdown) {
                xml.writeAttribute(sparkle, QStringLiteral("format"), QStringLiteral("markdown"));
            }
            // A ]]> in the notes would end the CDATA section early. The replacement ends it after
            // ]] and opens a new one for the >, so a parser reads ]]> again.
            xml.writeCDATA(QString(release.notes)
                               .replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")));
            xml.writeEndElement();
        }
        xml.writeEmptyElement(QStringLiteral("enclosure"));
        // baseUrl needs its final slash: /files/ gives /files/a.tar.xz, but /files gives
        // /a.tar.xz.
        xml.writeAttribute(QStringLiteral("url"),
                           options.baseUrl.resolved(QUrl(release.fileName)).toString());
        xml.writeAttribute(QStringLiteral("length"), QString::number(release.length));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("application/x-xz"));
        xml.writeAttribute(sparkle, QStringLiteral("edSignature"),
                           QString::fromLatin1(release.signature.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // commit() also fails when an earlier write did, so this one test covers the XML output above.
    if (!out.commit()) {
        return QStringLiteral("cannot write %1").arg(out.fileName());
    }
    return {};
}

} // namespace ReleaseAppcast
