/*
 * Runs the release tool as a separate process and checks its exit status, its output and the files
 * it writes, then hands these to the updater's own code. initTestCase() makes one key pair that
 * the signing tests share, so the tool's secret key and the engine's public key belong together.
 * The last test goes the whole way: archives in a folder become a feed, a loopback server offers
 * both, and an Updater finds the newest release and gets it ready to install.
 */
#include "Appcast.h"
#include "CapturingLogSink.h"
#include "LoopbackHttpServer.h"
#include "PreferenceSuite.h"
#include "UpdateBuildSettings.h"
#include "UpdateSignature.h"
#include "UpdateTestSupport.h"
#include "Updater.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace UpdateTestSupport;

// pellum-release as we run it for a release, and the engine accepting what it made.
class TestReleaseTool : public QObject {
    Q_OBJECT

    QTemporaryDir dir_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QStringLiteral("/r-XXXXXX")};

    struct Run {
        int status;
        QString output;
        QString errors;
    };
    // Blocks until the tool ends. The wait also fails if the tool could not be started, and
    // qFatal() then ends the whole test program, not just one test.
    Run release(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(PELLUM_RELEASE_TOOL), arguments);
        if (!tool.waitForFinished(60000)) {
            qFatal("pellum-release did not finish");
        }
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }
    QString keys() const { return dir_.filePath(QStringLiteral("keys")); }
    // Trimmed because a line break at the end of the file is not part of the key. A missing file
    // gives an empty string.
    QString publicKey() const {
        return QString::fromLatin1(readFile(keys() + "/public.key")).trimmed();
    }

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them all if it fails, so they can rely on
    // the keys being there.
    void initTestCase() {
        const Run run = release({"keygen", "--out", keys()});
        QCOMPARE(run.status, 0);
        QVERIFY(run.output.contains("-DPELLUM_UPDATE_PUBLIC_KEY=" + publicKey()));
        // On Unix, Qt reports the owner's rights a second time as those of the current user, so
        // mode 0600 reads back as these four flags.
        QCOMPARE(QFile::permissions(keys() + "/secret.key"),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
        // The key file holds text; decoded, an Ed25519 public key is 32 raw bytes.
        QCOMPARE(UpdateSignature::decodePublicKey(publicKey()).size(), 32);
    }

    void keygenRefusesToReplaceOrToWriteIntoARepository() {
        // The folder already holds the pair from initTestCase(). The tests below still sign with
        // it, so a replacement here would also change their keys.
        QCOMPARE(release({"keygen", "--out", keys()}).status, 1);
        // An empty .git folder is enough to mark the parent as a repository; the keys folder
        // inside it does not exist yet.
        QVERIFY(QDir().mkpath(dir_.filePath("clone/.git")));
        const Run run = release({"keygen", "--out", dir_.filePath("clone/keys")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.errors.contains("git work tree"));
        QVERIFY(!QFileInfo::exists(dir_.filePath("clone/keys/secret.key")));
    }

    // Status 2 stands for a wrong command line, while the refusals in the other tests give 1.
    // Scripts can tell the two apart, so keep them distinct.
    void usage() {
        QCOMPARE(release({}).status, 2);
        QCOMPARE(release({"publish"}).status, 2);
        QCOMPARE(release({"sign"}).status, 2);
        QCOMPARE(release({"sign", "a", "--colour", "x"}).status, 2);
    }

    void signatureVerifiedByTheEngine() {
        const QByteArray archive = releaseArchive("0.2.0", "2", confirmingProgram("new"));
        QVERIFY(writeFile(dir_.filePath("a.tar.xz"), archive));
        const Run run =
            release({"sign", dir_.filePath("a.tar.xz"), "--key", keys() + "/secret.key"});
        QCOMPARE(run.status, 0);
        // Group 1 is the signature in base64, group 2 the length in decimal. The order of the
        // attributes and the single space between them are part of what is tested.
        const QRegularExpressionMatch match =
            QRegularExpression("sparkle:edSignature=\"([^\"]+)\" length=\"(\\d+)\"")
                .match(run.output);
        QVERIFY2(match.hasMatch(), qPrintable(run.output));
        QCOMPARE(match.captured(2).toLongLong(), archive.size());
        const QByteArray signature = QByteArray::fromBase64(match.captured(1).toLatin1());
        const QByteArray key = UpdateSignature::decodePublicKey(publicKey());
        QVERIFY(UpdateSignature::verifyFile(dir_.filePath("a.tar.xz"), signature, key));
        QByteArray tampered = archive;
        // Flips one bit and keeps the size, so only a check of the bytes themselves can reject the
        // copy.
        tampered[10] = char(tampered[10] ^ 1);
        QVERIFY(!UpdateSignature::verify(tampered, signature, key));
    }

    // Archives sit beside the feed by default; a build without a feed must be told where.
    void appcastWithoutAnyAddressIsRefused() {
        // The feed address is fixed when building, so this case can only be tested in a build that
        // has none.
        if (!QLatin1String(UpdateBuildSettings::FEED_URL).isEmpty()) {
            QSKIP("this build has an update feed, beside which the archives go by default");
        }
        const QString releases = dir_.filePath("unaddressed");
        QVERIFY(writeFile(releases + "/pellum-0.2.0-2-linux-x86_64.tar.xz",
                          releaseArchive("0.2.0", "2", confirmingProgram("two"))));
        const Run run = release({"appcast", releases, "--key", keys() + "/secret.key"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.errors, QStringLiteral("pellum-release: this build has no update feed "
                                            "(PELLUM_UPDATE_FEED_URL): give the archives' address "
                                            "with --base-url\n"));
        // A refused run must not leave a feed behind that could be published by mistake.
        QVERIFY(!QFileInfo::exists(releases + "/appcast.xml"));
    }

    // The feed the tool writes for a folder of archives, served and installed by the engine.
    void appcastRoundTrip() {
        const QString releases = dir_.filePath("releases");
        QVERIFY(writeFile(releases + "/pellum-0.2.0-2-linux-x86_64.tar.xz",
                          releaseArchive("0.2.0", "2", confirmingProgram("two"))));
        // The notes share the archive's name up to the extension, which is how they end up with
        // 0.2.0. The 0.3.0 archive has none.
        QVERIFY(
            writeFile(releases + "/pellum-0.2.0-2-linux-x86_64.md", "# Pellum 0.2.0\n* better"));
        QVERIFY(writeFile(releases + "/pellum-0.3.0-3-linux-x86_64.tar.xz",
                          releaseArchive("0.3.0", "3", confirmingProgram("three"))));
        LoopbackHttpServer server;
        // The server must listen before the tool runs, because its address goes into the feed
        // through --base-url.
        QVERIFY(server.listen());
        const Run run = release({"appcast", releases, "--key", keys() + "/secret.key", "--base-url",
                                 server.url("/releases").toString(), "--minimum-system", "5.10"});
        QCOMPARE(run.status, 0);
        const QByteArray feedBytes = readFile(releases + "/appcast.xml");
        // std::get throws if parsing gave anything other than releases, so a feed that cannot be
        // read fails the test here.
        const auto items =
            std::get<Appcast::Releases>(Appcast::parse(feedBytes, server.url("/appcast.xml")))
                .items;
        QCOMPARE(items.size(), 2);
        // The newest release comes first. This version is the build number, 3, and not the 0.3.0
        // that people see.
        QCOMPARE(items[0].version, QVersionNumber(3));
        QCOMPARE(items[0].shortVersion, QStringLiteral("0.3.0"));
        QCOMPARE(items[0].archiveUrl, server.url("/releases/pellum-0.3.0-3-linux-x86_64.tar.xz"));
        // Parts of a version are numbers: 5.10 is five and ten, later than 5.9.
        QCOMPARE(items[0].minimumSystemVersion, QVersionNumber(5, 10));
        QCOMPARE(items[1].releaseNotesFormat, ReleaseNotesFormat::markdown);
        QCOMPARE(items[1].releaseNotes, QStringLiteral("# Pellum 0.2.0\n* better"));

        server.serve("/appcast.xml", feedBytes);
        // Only the newest archive is served, as that is the one the updater should fetch.
        server.serveFile("/releases/pellum-0.3.0-3-linux-x86_64.tar.xz",
                         releases + "/pellum-0.3.0-3-linux-x86_64.tar.xz");
        const QString prefix = dir_.filePath("prefix");
        QVERIFY(makeInstalledPrefix(prefix));
        PreferenceSuite storage(dir_.filePath("updates.conf"));
        CapturingLogSink log;
        Updater::Config config;
        config.feedUrl = server.url("/appcast.xml");
        config.publicKey = UpdateSignature::decodePublicKey(publicKey());
        config.version = "0.1.0";
        // Build 1 is lower than both builds in the feed, and system 6.1 below satisfies the
        // minimum of 5.10, so 0.3.0 can be offered.
        config.build = QVersionNumber(1);
        config.agentPath = QStringLiteral(PELLUM_UPDATE_AGENT);
        config.systemVersion = QVersionNumber(6, 1);
        config.install = ArchiveInstall(prefix);
        Updater updater(
            config, storage, [] { return QDateTime::currentDateTimeUtc(); }, log.logger());
        RecordingDriver driver;
        updater.setUserDriver(&driver);
        updater.checkForUpdates();
        // The check needs the event loop, which this macro runs while it waits. The two entries
        // are the start of the check and the result.
        QTRY_COMPARE(driver.shown.size(), 2);
        QCOMPARE(driver.shown[1], QStringLiteral("found 0.3.0"));
        updater.installUpdate();
        // Reaching "ready" takes a finished download that the updater accepted. The test stops
        // there, without swapping files or relaunching.
        QTRY_COMPARE(driver.shown.last(), QStringLiteral("ready 0.3.0"));
    }
};

// Gives the tests an event loop for processes and network without needing a display.
QTEST_GUILESS_MAIN(TestReleaseTool)
#include "tst_releasetool.moc"
