#include "Appcast.h"
#include "ArchiveEntryPath.h"
#include "ArchiveExtractor.h"
#include "InstallManifest.h"
#include "UpdateSignature.h"
#include "UpdateTestSupport.h"
#include "UpdateUrlPolicy.h"

#include <QTemporaryDir>
#include <QTest>

using namespace UpdateTestSupport;

// The parts of the updater that read what comes from outside: the feed, addresses, signatures,
// archives and manifests.
class TestUpdateFeed : public QObject {
    Q_OBJECT

    const QUrl feedUrl_{QStringLiteral("https://pellum.example/updates/appcast.xml")};

    static QByteArray item(const QByteArray& inner) {
        return "<rss version=\"2.0\" "
               "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
               "<channel><item>" +
               inner + "</item></channel></rss>";
    }
    static QByteArray enclosure(const QByteArray& url = "pellum-0.2.0.tar.xz",
                                const QByteArray& length = "1234",
                                const QByteArray& signature = QByteArray(64, 's').toBase64()) {
        return "<enclosure url=\"" + url + "\" length=\"" + length +
               "\" type=\"application/x-xz\" sparkle:edSignature=\"" + signature + "\"/>";
    }

private Q_SLOTS:
    void addresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://pellum.example/appcast.xml" << true;
        QTest::newRow("HTTPS upper case") << "HTTPS://pellum.example/a" << true;
        QTest::newRow("http off the machine") << "http://pellum.example/appcast.xml" << false;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/appcast.xml" << true;
        QTest::newRow("http 127.1.2.3") << "http://127.1.2.3/a" << true;
        QTest::newRow("http localhost") << "http://localhost/a" << true;
        QTest::newRow("http ::1") << "http://[::1]:99/a" << true;
        QTest::newRow("http 127.1, short form") << "http://127.1/a" << true;
        QTest::newRow("http 0x7f000001") << "http://0x7f000001/a" << true;
        QTest::newRow("http ::ffff:127.0.0.1") << "http://[::ffff:127.0.0.1]/a" << true;
        QTest::newRow("http 0:0:0:0:0:0:0:1") << "http://[0:0:0:0:0:0:0:1]/a" << true;
        QTest::newRow("http 128.0.0.1") << "http://128.0.0.1/a" << false;
        QTest::newRow("http 0.0.0.0") << "http://0.0.0.0/a" << false;
        QTest::newRow("http ::2") << "http://[::2]/a" << false;
        QTest::newRow("http ::ffff:10.0.0.1") << "http://[::ffff:10.0.0.1]/a" << false;
        QTest::newRow("http lookalike host") << "http://127.0.0.1.pellum.example/a" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://pellum.example/a" << false;
        QTest::newRow("user info") << "https://user:secret@pellum.example/a" << false;
        QTest::newRow("no host") << "https:///a" << false;
    }
    void addresses() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(UpdateUrlPolicy::isAllowed(QUrl(url)), allowed);
    }

    void parsesAnItem() {
        const QByteArray document = item(
            "<title>Pellum 0.2.0</title><link>https://pellum.example/0.2.0</link>"
            "<sparkle:version>2</sparkle:version><sparkle:shortVersionString>0.2.0</"
            "sparkle:shortVersionString>"
            "<sparkle:minimumSystemVersion>5.10</sparkle:minimumSystemVersion>"
            "<description sparkle:format=\"markdown\"><![CDATA[# New\n* faster]]></description>" +
            enclosure());
        const auto parsed = Appcast::parse(document, feedUrl_);
        const auto* releases = std::get_if<Appcast::Releases>(&parsed);
        QVERIFY(releases != nullptr);
        QCOMPARE(releases->items.size(), 1);
        QVERIFY(releases->refusedAddress.isEmpty());
        const AppcastItem& release = releases->items.first();
        QCOMPARE(release.version, QVersionNumber(2));
        QCOMPARE(release.shortVersion, QStringLiteral("0.2.0"));
        QCOMPARE(release.minimumSystemVersion, QVersionNumber(5, 10));
        QCOMPARE(release.releaseNotesFormat, ReleaseNotesFormat::markdown);
        QCOMPARE(release.releaseNotes, QStringLiteral("# New\n* faster"));
        QCOMPARE(release.link, QUrl(QStringLiteral("https://pellum.example/0.2.0")));
        // A relative enclosure is resolved against the feed.
        QCOMPARE(release.archiveUrl,
                 QUrl(QStringLiteral("https://pellum.example/updates/pellum-0.2.0.tar.xz")));
        QCOMPARE(release.archiveLength, 1234);
        QCOMPARE(release.signature, QByteArray(64, 's'));
    }

    // Versions on the enclosure, as older feeds have them.
    void versionsOnTheEnclosure() {
        const QByteArray document = item("<enclosure url=\"a.tar.xz\" length=\"5\" "
                                         "sparkle:version=\"7\" sparkle:shortVersionString=\"0.7\" "
                                         "sparkle:edSignature=\"" +
                                         QByteArray(64, 's').toBase64() + "\"/>");
        const auto items = std::get<Appcast::Releases>(Appcast::parse(document, feedUrl_)).items;
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].version, QVersionNumber(7));
        QCOMPARE(items[0].displayVersion(), QStringLiteral("0.7"));
    }

    // An item that lacks what an install needs is not offered; the rest of the feed still is.
    void incompleteItemsLeftOut_data() {
        QTest::addColumn<QByteArray>("inner");
        const QByteArray version = "<sparkle:version>2</sparkle:version>";
        QTest::newRow("no version") << enclosure();
        QTest::newRow("version not a number")
            << "<sparkle:version>2beta</sparkle:version>" + enclosure();
        QTest::newRow("no enclosure") << version;
        QTest::newRow("no length") << version + enclosure("a.tar.xz", "");
        QTest::newRow("negative length") << version + enclosure("a.tar.xz", "-5");
        QTest::newRow("length past the limit") << version + enclosure("a.tar.xz", "268435457");
        QTest::newRow("no signature") << version + enclosure("a.tar.xz", "5", "");
        QTest::newRow("short signature")
            << version + enclosure("a.tar.xz", "5", QByteArray(32, 's').toBase64());
        QTest::newRow("signature not base64") << version + enclosure("a.tar.xz", "5", "%%%%");
        QTest::newRow("bad minimum system")
            << version + "<sparkle:minimumSystemVersion>new</sparkle:minimumSystemVersion>" +
                   enclosure();
    }
    void incompleteItemsLeftOut() {
        QFETCH(QByteArray, inner);
        const QByteArray good =
            "<item><sparkle:version>3</sparkle:version>" + enclosure() + "</item>";
        QByteArray document = item(inner);
        document.replace("</channel>", good + "</channel>");
        const auto releases = std::get<Appcast::Releases>(Appcast::parse(document, feedUrl_));
        QCOMPARE(releases.items.size(), 1);
        QCOMPARE(releases.items[0].version, QVersionNumber(3));
        QVERIFY(releases.refusedAddress.isEmpty());
    }

    // A release complete but for an archive address that the rule refuses is never installable,
    // yet kept apart so that the updater can say it exists; an incomplete one is not.
    void refusedArchiveAddressesKeptApart_data() {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QString>("resolved");
        const QString https = QStringLiteral("https://pellum.example/updates/appcast.xml");
        QTest::newRow("plain http") << https << QByteArray("http://pellum.example/a.tar.xz")
                                    << "http://pellum.example/a.tar.xz";
        QTest::newRow("file") << https << QByteArray("file:///tmp/a.tar.xz")
                              << "file:///tmp/a.tar.xz";
        QTest::newRow("user and password")
            << https << QByteArray("https://u:p@pellum.example/a.tar.xz")
            << "https://u:p@pellum.example/a.tar.xz";
        QTest::newRow("relative to a plain http feed")
            << "http://pellum.example/updates/appcast.xml" << QByteArray("a.tar.xz")
            << "http://pellum.example/updates/a.tar.xz";
    }
    void refusedArchiveAddressesKeptApart() {
        QFETCH(QString, feed);
        QFETCH(QByteArray, url);
        QFETCH(QString, resolved);
        const QByteArray version = "<sparkle:version>4</sparkle:version>";
        QByteArray document = item(version + enclosure(url));
        // Broken elsewhere too: left out altogether.
        document.replace("</channel>",
                         "<item>" + version + enclosure(url, "") + "</item></channel>");
        const auto releases = std::get<Appcast::Releases>(Appcast::parse(document, QUrl(feed)));
        QVERIFY(releases.items.isEmpty());
        QCOMPARE(releases.refusedAddress.size(), 1);
        QCOMPARE(releases.refusedAddress[0].version, QVersionNumber(4));
        QCOMPARE(releases.refusedAddress[0].archiveUrl, QUrl(resolved));
    }

    void documentsThatAreNoFeed_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unclosed") << QByteArray("<rss><channel><item>");
        QTest::newRow("other root") << QByteArray("<feed><entry/></feed>");
        QTest::newRow("no channel") << QByteArray("<rss version=\"2.0\"></rss>");
        QTest::newRow("document type") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaa\">]><rss><channel/></rss>");
        QTest::newRow("text after the root") << QByteArray("<rss><channel/></rss><rss/>");
    }
    void documentsThatAreNoFeed() {
        QFETCH(QByteArray, document);
        QVERIFY(std::holds_alternative<Appcast::ParseError>(Appcast::parse(document, feedUrl_)));
    }

    void newestUpdate() {
        const auto release = [](int build, std::optional<QVersionNumber> minimum = std::nullopt) {
            AppcastItem item;
            item.version = QVersionNumber(build);
            item.minimumSystemVersion = minimum;
            return item;
        };
        const QVersionNumber system(6, 1, 0);
        QCOMPARE(
            Appcast::newestUpdate({release(2), release(5), release(3)}, QVersionNumber(1), system)
                ->version,
            QVersionNumber(5));
        QVERIFY(!Appcast::newestUpdate({release(1)}, QVersionNumber(1), system));
        QVERIFY(!Appcast::newestUpdate({}, QVersionNumber(1), system));
        // The newest that runs here, when it is still newer than ours.
        QCOMPARE(
            Appcast::newestUpdate({release(3, QVersionNumber(6, 0)), release(4, QVersionNumber(7))},
                                  QVersionNumber(1), system)
                ->version,
            QVersionNumber(3));
        // Build numbers compare as numbers: 10 is newer than 9.
        QCOMPARE(Appcast::newestUpdate({release(10)}, QVersionNumber(9), system)->version,
                 QVersionNumber(10));
    }

    void signatures() {
        const KeyPair keys = makeKeys();
        const QByteArray message = "the archive's bytes";
        const QByteArray signature = sign(message, keys.secretKey);
        QVERIFY(UpdateSignature::verify(message, signature, keys.publicKey));
        QVERIFY(!UpdateSignature::verify(message + "!", signature, keys.publicKey));
        QVERIFY(!UpdateSignature::verify(message, signature, makeKeys().publicKey));
        QVERIFY(!UpdateSignature::verify(message, signature.left(63), keys.publicKey));
        QVERIFY(!UpdateSignature::verify(message, signature, QByteArray()));
        QCOMPARE(UpdateSignature::decodePublicKey(QString::fromLatin1(keys.publicKey.toBase64())),
                 keys.publicKey);
        QVERIFY(UpdateSignature::decodePublicKey(QStringLiteral("")).isEmpty());
        QVERIFY(UpdateSignature::decodePublicKey(QStringLiteral("c2hvcnQ=")).isEmpty());
        QTemporaryDir dir(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/f-XXXXXX"));
        QVERIFY(writeFile(dir.filePath("a.tar.xz"), message));
        QVERIFY(UpdateSignature::verifyFile(dir.filePath("a.tar.xz"), signature, keys.publicKey));
        QVERIFY(!UpdateSignature::verifyFile(dir.filePath("missing"), signature, keys.publicKey));
    }

    void entryPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("safe");
        QTest::newRow("plain") << "bin/pellum" << std::optional<QString>("bin/pellum");
        QTest::newRow("dot slash") << "./bin/pellum" << std::optional<QString>("bin/pellum");
        QTest::newRow("doubled slash")
            << "share//pellum/x" << std::optional<QString>("share/pellum/x");
        QTest::newRow("root") << "./" << std::optional<QString>("");
        QTest::newRow("absolute") << "/usr/bin/pellum" << std::optional<QString>();
        QTest::newRow("dot dot") << "../pellum" << std::optional<QString>();
        QTest::newRow("dot dot inside") << "share/../../x" << std::optional<QString>();
        QTest::newRow("dot dot harmless but refused")
            << "share/pellum/../x" << std::optional<QString>();
        QTest::newRow("dots in a name")
            << "share/..x/y..z" << std::optional<QString>("share/..x/y..z");
        QTest::newRow("too long") << QString(1025, 'a') << std::optional<QString>();
    }
    void entryPaths() {
        QFETCH(QString, path);
        QFETCH(std::optional<QString>, safe);
        QCOMPARE(ArchiveEntryPath::safe(path), safe);
    }

    void unsafeArchives_data() {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::newRow("dot dot") << QList<Entry>{file("a", "x"), file("../b", "x")};
        QTest::newRow("absolute") << QList<Entry>{file("/tmp/pellum-x", "x")};
        QTest::newRow("absolute link") << QList<Entry>{symlinkEntry("l", "/etc/passwd")};
        QTest::newRow("link climbing out") << QList<Entry>{symlinkEntry("d/l", "../../x")};
        QTest::newRow("link climbing within") << QList<Entry>{symlinkEntry("d/e/l", "../x")};
        // A link to the tree's own root, then ".." through it, would escape; neither is let in.
        QTest::newRow("write through a link")
            << QList<Entry>{symlinkEntry("d", "sub"), file("d/x", "x")};
        QTest::newRow("hard link")
            << QList<Entry>{file("a", "x"), Entry{"b", "a", Entry::Kind::hardlink}};
        QTest::newRow("fifo") << QList<Entry>{Entry{"p", {}, Entry::Kind::fifo}};
        QTest::newRow("twice") << QList<Entry>{file("a", "x"), file("a", "y")};
        QTest::newRow("file then folder of it") << QList<Entry>{file("a", "x"), file("a/b", "y")};
    }
    void unsafeArchives() {
        QFETCH(QList<Entry>, entries);
        QTemporaryDir dir(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/x-XXXXXX"));
        QVERIFY(writeFile(dir.filePath("a.tar.xz"), tarXz(entries)));
        QVERIFY(QDir().mkpath(dir.filePath("tree")));
        const ArchiveExtractor::Result result =
            ArchiveExtractor::extract(dir.filePath("a.tar.xz"), dir.filePath("tree"));
        QVERIFY2(!result.error.isEmpty(), "refused");
        QVERIFY(result.files.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("b")));
        QVERIFY(!QFileInfo::exists(dir.filePath("x")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/pellum-x")));
    }

    void safeArchive() {
        QTemporaryDir dir(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/x-XXXXXX"));
        QList<Entry> entries;
        entries << directory(QStringLiteral("./"));
        entries << file("bin/pellum", "#!", 04755) << file("share/doc/readme", "text", 0666)
                << symlinkEntry("share/doc/README", "readme")
                << symlinkEntry("share/latest", "doc/readme");
        QVERIFY(writeFile(dir.filePath("a.tar.xz"), tarXz(entries)));
        const ArchiveExtractor::Result result =
            ArchiveExtractor::extract(dir.filePath("a.tar.xz"), dir.filePath("tree"));
        QCOMPARE(result.error, QString());
        QCOMPARE(result.files, QStringList({"bin/pellum", "share/doc/readme", "share/doc/README",
                                            "share/latest"}));
        QCOMPARE(readFile(dir.filePath("tree/share/latest")), QByteArray("text"));
        // No set-id bit and nothing writable by others survives.
        struct stat program {};
        struct stat text {};
        QCOMPARE(::stat(QFile::encodeName(dir.filePath("tree/bin/pellum")).constData(), &program),
                 0);
        QCOMPARE(
            ::stat(QFile::encodeName(dir.filePath("tree/share/doc/readme")).constData(), &text), 0);
        QCOMPARE(program.st_mode & 07777, mode_t(0755));
        QCOMPARE(text.st_mode & 07777, mode_t(0644));
    }

    void archiveLimits_data() {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("maxEntries");
        QTest::addColumn<bool>("refused");
        QTest::newRow("within") << QList<Entry>{file("a", QByteArray(100, 'a'))} << qint64(100)
                                << qint64(1) << false;
        QTest::newRow("one byte more")
            << QList<Entry>{file("a", QByteArray(101, 'a'))} << qint64(100) << qint64(1) << true;
        QTest::newRow("summed over files")
            << QList<Entry>{file("a", QByteArray(60, 'a')), file("b", QByteArray(60, 'b'))}
            << qint64(100) << qint64(5) << true;
        QTest::newRow("too many entries")
            << QList<Entry>{file("a", "1"), file("b", "2")} << qint64(100) << qint64(1) << true;
    }
    void archiveLimits() {
        QFETCH(QList<Entry>, entries);
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, maxEntries);
        QFETCH(bool, refused);
        QTemporaryDir dir(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/x-XXXXXX"));
        QVERIFY(writeFile(dir.filePath("a.tar.xz"), tarXz(entries)));
        ArchiveExtractor::Limits limits;
        limits.maxTotalBytes = maxBytes;
        limits.maxEntries = maxEntries;
        QCOMPARE(!ArchiveExtractor::extract(dir.filePath("a.tar.xz"), dir.filePath("tree"), limits)
                      .error.isEmpty(),
                 refused);
    }

    void manifests() {
        const auto manifest = InstallManifest::parse(
            "# comment\nversion 0.2.0\nbuild 2\nfile bin/pellum\nfile ../../etc/passwd\nfile /abs\n"
            "file share/pellum/archive-install.manifest\nfile share/a b.txt\n");
        QVERIFY(manifest);
        QCOMPARE(manifest->version, QStringLiteral("0.2.0"));
        QCOMPARE(manifest->build, QStringLiteral("2"));
        QCOMPARE(manifest->files, QStringList({"bin/pellum", "share/a b.txt"}));
        QVERIFY(!InstallManifest::parse("file bin/pellum\n"));
        QVERIFY(!InstallManifest::parse("garbage\n"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
