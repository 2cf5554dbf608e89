#include "ArchiveInstall.h"
#include "CapturingLogSink.h"
#include "LoopbackHttpServer.h"
#include "PreferenceSuite.h"
#include "UpdateTestSupport.h"
#include "Updater.h"
#include "UpdaterKeys.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace UpdateTestSupport;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(UpdateErrorKind)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

// The engine against a feed and archives on a loopback server of the test's own, installing into
// a scratch prefix.
class TestUpdater : public QObject {
    Q_OBJECT

    struct Fixture {
        QTemporaryDir dir{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/u-XXXXXX")};
        LoopbackHttpServer server;
        PreferenceSuite storage{dir.filePath(QStringLiteral("updates.conf"))};
        CapturingLogSink log;
        QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        KeyPair keys = makeKeys();
        QString prefix = dir.filePath(QStringLiteral("root/prefix"));
        RecordingDriver driver;
        std::unique_ptr<Updater> updater;

        explicit Fixture(bool installable = true, std::chrono::milliseconds launchTimeout = 10s,
                         std::chrono::milliseconds inactivity = 5s,
                         const QString& agentPath = QStringLiteral(PELLUM_UPDATE_AGENT),
                         bool withFeed = true) {
            if (!server.listen() || !makeInstalledPrefix(prefix)) {
                qFatal("fixture");
            }
            QFile::remove(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/relaunched-with");
            Updater::Config config;
            if (withFeed) {
                config.feedUrl = server.url(QStringLiteral("/appcast.xml"));
            }
            config.publicKey = keys.publicKey;
            config.version = QStringLiteral("0.1.0");
            config.build = QVersionNumber(1);
            config.systemVersion = QVersionNumber(6, 1, 0);
            if (installable) {
                config.install = ArchiveInstall(prefix);
            }
            config.arguments = {QStringLiteral("--demo"), QStringLiteral("two words")};
            config.agentPath = agentPath;
            config.inactivityTimeout = inactivity;
            config.launchTimeout = launchTimeout;
            updater = std::make_unique<Updater>(
                config, storage, [this] { return now; }, log.logger());
            updater->setUserDriver(&driver);
        }

        // Serves the archive and a feed that offers it as build 2, 0.2.0.
        void publish(const QByteArray& archive,
                     std::optional<QByteArray> signedBytes = std::nullopt,
                     LoopbackHttpServer::Fault fault = LoopbackHttpServer::Fault::none) {
            LoopbackHttpServer::Response response;
            response.body = archive;
            response.fault = fault;
            server.serve(QStringLiteral("/pellum-0.2.0.tar.xz"), response);
            const QByteArray signature = sign(signedBytes.value_or(archive), keys.secretKey);
            server.serve(QStringLiteral("/appcast.xml"),
                         feed({{QStringLiteral("2"), QStringLiteral("0.2.0"),
                                QStringLiteral("pellum-0.2.0.tar.xz"), archive.size(), signature,
                                QString(), QStringLiteral("<p>New</p>")}}));
        }

        bool settled() const {
            return updater->state() == Updater::State::idle ||
                   updater->state() == Updater::State::updateFound ||
                   updater->state() == Updater::State::readyToInstall;
        }
    };

    // Whether a process runs a program from the prefix.
    static bool runningFrom(const QString& prefix) {
        for (const QString& pid :
             QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
            if (readFile("/proc/" + pid + "/cmdline").contains(QFile::encodeName(prefix))) {
                return true;
            }
        }
        return false;
    }

    static QByteArray goodArchive() {
        return releaseArchive(QStringLiteral("0.2.0"), QStringLiteral("2"),
                              confirmingProgram("new version"));
    }

private Q_SLOTS:
    void check_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<std::optional<UpdateErrorKind>>("error");
        const auto item = [](const QString& build, const QString& version,
                             const QString& minimum = {}) {
            return FeedItem{build,
                            version,
                            QStringLiteral("https://pellum.example/a.tar.xz"),
                            1000,
                            QByteArray(64, 'x'),
                            minimum,
                            QString()};
        };
        QTest::newRow("newer offered") << 200
                                       << feed({item(QStringLiteral("2"), QStringLiteral("0.2.0")),
                                                item(QStringLiteral("1"), QStringLiteral("0.1.0"))})
                                       << "found 0.2.0" << std::optional<UpdateErrorKind>();
        QTest::newRow("newest of several, in any order")
            << 200
            << feed({item(QStringLiteral("2"), QStringLiteral("0.2.0")),
                     item(QStringLiteral("10"), QStringLiteral("1.0.0")),
                     item(QStringLiteral("3"), QStringLiteral("0.3.0"))})
            << "found 1.0.0" << std::optional<UpdateErrorKind>();
        QTest::newRow("same version up to date")
            << 200 << feed({item(QStringLiteral("1"), QStringLiteral("0.1.0"))}) << "upToDate 0.1.0"
            << std::optional<UpdateErrorKind>();
        QTest::newRow("empty feed up to date")
            << 200 << feed({}) << "upToDate 0.1.0" << std::optional<UpdateErrorKind>();
        QTest::newRow("newer for a newer system only")
            << 200
            << feed({item(QStringLiteral("2"), QStringLiteral("0.2.0"), QStringLiteral("6.2"))})
            << "upToDate 0.1.0" << std::optional<UpdateErrorKind>();
        QTest::newRow("newer on this system")
            << 200
            << feed({item(QStringLiteral("2"), QStringLiteral("0.2.0"), QStringLiteral("6.1"))})
            << "found 0.2.0" << std::optional<UpdateErrorKind>();
        QTest::newRow("malformed XML")
            << 200 << QByteArray("<rss version=\"2.0\"><channel><item></channel>") << "error"
            << std::optional(UpdateErrorKind::invalidFeed);
        QTest::newRow("not a feed") << 200 << QByteArray("<html><body>hi</body></html>") << "error"
                                    << std::optional(UpdateErrorKind::invalidFeed);
        QTest::newRow("HTTP 404") << 404 << QByteArray("gone") << "error"
                                  << std::optional(UpdateErrorKind::httpStatus);
        QTest::newRow("HTTP 500") << 500 << QByteArray("oops") << "error"
                                  << std::optional(UpdateErrorKind::httpStatus);
        QByteArray huge = feed({item(QStringLiteral("2"), QStringLiteral("0.2.0"))});
        huge.insert(huge.indexOf("<channel>") + 9, "<!--" + QByteArray(1024 * 1024, ' ') + "-->");
        QTest::newRow("feed over 1 MiB")
            << 200 << huge << "error" << std::optional(UpdateErrorKind::invalidFeed);
    }
    void check() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(std::optional<UpdateErrorKind>, error);
        Fixture f;
        f.server.serve(QStringLiteral("/appcast.xml"), body, status);
        QVERIFY(f.updater->canCheckForUpdates());
        f.updater->checkForUpdates();
        QCOMPARE(f.driver.shown.value(0), QStringLiteral("checking"));
        QTRY_VERIFY(f.driver.shown.size() == 2);
        QCOMPARE(f.driver.shown.value(1), expected);
        QCOMPARE(f.driver.error ? std::optional(f.driver.error->kind) : std::nullopt, error);
        QVERIFY(f.updater->canCheckForUpdates());
        // The check counts for the schedule.
        QCOMPARE(f.storage.read(UpdaterKeys::lastUpdateCheckTime), f.now.toSecsSinceEpoch());
    }

    // The request tells the server the program and its version, and nothing else of the user.
    void requestCarriesOnlyTheUserAgent() {
        Fixture f;
        f.server.serve(QStringLiteral("/appcast.xml"), feed({}));
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        QCOMPARE(f.server.requests().size(), 1);
        const LoopbackHttpServer::Request& request = f.server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/appcast.xml"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Pellum/0.1.0"));
        QStringList names;
        for (const auto& [name, value] : request.headers) {
            names << QString::fromLatin1(name).toLower();
        }
        names.sort();
        QCOMPARE(names, QStringList({"accept-encoding", "accept-language", "connection", "host",
                                     "user-agent"}));
        QCOMPARE(request.header("Accept-Language"), QByteArray("*"));
    }

    void redirects_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("to plain http off the machine") << "http://pellum.example/appcast.xml"
                                                       << "error";
        QTest::newRow("to another scheme") << "ftp://127.0.0.1/appcast.xml"
                                           << "error";
        QTest::newRow("on the loopback") << "LOOPBACK"
                                         << "upToDate 0.1.0";
    }
    void redirects() {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        Fixture f;
        f.server.serve(QStringLiteral("/moved.xml"), feed({}));
        f.server.redirect(QStringLiteral("/appcast.xml"),
                          target == QLatin1String("LOOPBACK")
                              ? f.server.url(QStringLiteral("/moved.xml"))
                              : QUrl(target));
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        QCOMPARE(f.driver.shown[1], expected);
        if (expected == QLatin1String("error")) {
            QVERIFY2(f.driver.error->kind == UpdateErrorKind::insecureAddress,
                     qPrintable(f.driver.error->detail));
        }
    }

    void stalledServerTimesOut() {
        Fixture f(true, 10s, 300ms);
        LoopbackHttpServer::Response stall;
        stall.fault = LoopbackHttpServer::Fault::stall;
        f.server.serve(QStringLiteral("/appcast.xml"), stall);
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        QCOMPARE(f.driver.error->kind, UpdateErrorKind::network);
    }

    // The button's state: no check can start while one runs; cancelling frees it again.
    void cannotCheckWhileAChecksRuns() {
        Fixture f;
        LoopbackHttpServer::Response stall;
        stall.fault = LoopbackHttpServer::Fault::stall;
        f.server.serve(QStringLiteral("/appcast.xml"), stall);
        QSignalSpy spy(f.updater.get(), &Updater::canCheckForUpdatesChanged);
        f.updater->checkForUpdates();
        QVERIFY(!f.updater->canCheckForUpdates());
        QCOMPARE(spy.count(), 1);
        f.updater->checkForUpdates(); // ignored
        QCOMPARE(f.driver.shown, QStringList{"checking"});
        QTRY_COMPARE(f.server.requests().size(), 1);
        f.updater->cancel();
        QVERIFY(f.updater->canCheckForUpdates());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(f.driver.shown, QStringList({"checking", "dismiss"}));
    }

    void skippedVersionOnlyOfferedWhenAsked() {
        Fixture f;
        f.publish(goodArchive());
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        f.updater->skipVersion();
        QCOMPARE(f.storage.read(UpdaterKeys::skippedVersion), QStringLiteral("2"));
        f.driver.shown.clear();
        f.updater->checkInBackground();
        QTRY_COMPARE(f.server.requests().size(), 2);
        QTRY_VERIFY(f.updater->state() == Updater::State::idle);
        QCOMPARE(f.driver.shown, QStringList());
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown, QStringList({"checking", "found 0.2.0"}));
    }

    // The network, signature and archive jobs are a helper program's beside the program; without
    // it, a check says so and changes nothing, and a background check only logs it.
    void withoutItsAgentACheckFails_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing")
            << QStringLiteral("/nonexistent/pellum-update-agent")
            << QStringLiteral("the update agent /nonexistent/pellum-update-agent is missing");
        QTest::newRow("relative path")
            << QStringLiteral("pellum-update-agent")
            << QStringLiteral("the update agent path pellum-update-agent is not absolute");
        QTest::newRow("a folder") << QStringLiteral("FOLDER") << QStringLiteral("is not a program");
        QTest::newRow("not executable")
            << QStringLiteral("TEXT") << QStringLiteral("is not a program");
    }
    void withoutItsAgentACheckFails() {
        QFETCH(QString, agent);
        QFETCH(QString, problem);
        QTemporaryDir scratch;
        if (agent == QLatin1String("FOLDER")) {
            agent = scratch.path();
        } else if (agent == QLatin1String("TEXT")) {
            agent = scratch.filePath(QStringLiteral("pellum-update-agent"));
            QFile text(agent);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("#!/bin/sh\n");
        }
        for (const bool userInitiated : {true, false}) {
            Fixture f(true, 10s, 5s, agent);
            f.publish(goodArchive());
            if (userInitiated) {
                f.updater->checkForUpdates();
                QCOMPARE(f.driver.shown, (QStringList{"checking", "error"}));
                QVERIFY(f.driver.error);
                QCOMPARE(f.driver.error->kind, UpdateErrorKind::unavailable);
                QCOMPARE(f.driver.error->message,
                         QStringLiteral("Pellum's update component is missing or damaged. "
                                        "Reinstall Pellum to receive updates."));
                QVERIFY2(f.driver.error->detail.contains(problem),
                         qPrintable(f.driver.error->detail));
            } else {
                f.updater->checkInBackground();
                QCOMPARE(f.driver.shown, QStringList());
                QVERIFY2(f.log.messages().join(u'\n').contains(problem),
                         qPrintable(f.log.messages().join(u'\n')));
            }
            QCOMPARE(f.updater->state(), Updater::State::idle);
            QVERIFY(f.updater->canCheckForUpdates());
            QCOMPARE(f.server.requests().size(), 0);
        }
    }

    // An agent that ends without its answer (here a program that answers nothing) fails the
    // check; the updater goes on.
    void anAgentWithoutAnAnswerFailsTheCheck() {
        Fixture f(true, 10s, 5s, QStringLiteral("/bin/true"));
        f.publish(goodArchive());
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown, (QStringList{"checking", "error"}));
        QCOMPARE(f.driver.error->kind, UpdateErrorKind::network);
        QVERIFY2(f.driver.error->detail.contains(
                     QStringLiteral("the update agent ended without a result (status 0)")),
                 qPrintable(f.driver.error->detail));
        QVERIFY(f.updater->canCheckForUpdates());
    }

    // Background checks say nothing unless there is something new.
    void backgroundChecksAreSilent_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("up to date") << 200 << feed({});
        QTest::newRow("server error") << 500 << QByteArray();
        QTest::newRow("not a feed") << 200 << QByteArray("{}");
    }
    void backgroundChecksAreSilent() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.server.serve(QStringLiteral("/appcast.xml"), body, status);
        f.updater->checkInBackground();
        QTRY_COMPARE(f.server.requests().size(), 1);
        QTRY_VERIFY(f.updater->state() == Updater::State::idle);
        QCOMPARE(f.driver.shown, QStringList());
    }

    void backgroundCheckOffersNewVersion() {
        Fixture f;
        f.publish(goodArchive());
        f.updater->checkInBackground();
        QTRY_COMPARE(f.driver.shown, QStringList{"found 0.2.0"});
        QVERIFY(f.driver.offeredInstallable);
        QCOMPARE(f.driver.offered->releaseNotes, QStringLiteral("<p>New</p>"));
    }

    // Each bad archive is refused, and the prefix and its surroundings are as they were.
    void badArchivesChangeNothing_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("tamper");
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<UpdateErrorKind>("kind");
        const QByteArray program = confirmingProgram("new");
        QTest::newRow("signature does not match")
            << goodArchive() << true << false << UpdateErrorKind::signatureMismatch;
        QTest::newRow("truncated download")
            << goodArchive() << false << true << UpdateErrorKind::download;
        QTest::newRow("dot-dot path")
            << releaseArchive("0.2.0", "2", program,
                              QList<Entry>{file("share/../../escaped.txt", "x")})
            << false << false << UpdateErrorKind::install;
        QTest::newRow("absolute path")
            << releaseArchive("0.2.0", "2", program,
                              QList<Entry>{file("/tmp/pellum-absolute.txt", "x")})
            << false << false << UpdateErrorKind::install;
        QTest::newRow("link leading out")
            << releaseArchive("0.2.0", "2", program,
                              QList<Entry>{symlinkEntry("share/pellum/out", "../../../..")})
            << false << false << UpdateErrorKind::install;
        QTest::newRow("absolute link")
            << releaseArchive("0.2.0", "2", program,
                              QList<Entry>{symlinkEntry("share/pellum/etc", "/etc")})
            << false << false << UpdateErrorKind::install;
        QTest::newRow("no program")
            << tarXz(QList<Entry>{
                   file("share/pellum/archive-install.manifest", manifest("0.2.0", "2", {}))})
            << false << false << UpdateErrorKind::install;
        QTest::newRow("not an archive")
            << QByteArray("just some bytes") << false << false << UpdateErrorKind::install;
    }
    void badArchivesChangeNothing() {
        QFETCH(QByteArray, archive);
        QFETCH(bool, tamper);
        QFETCH(bool, truncate);
        QFETCH(UpdateErrorKind, kind);
        Fixture f;
        QByteArray served = archive;
        if (tamper) {
            served[served.size() / 2] = char(served[served.size() / 2] ^ 0x01);
        }
        f.publish(served, archive,
                  truncate ? LoopbackHttpServer::Fault::truncate : LoopbackHttpServer::Fault::none);
        const QString parent = QFileInfo(f.prefix).path();
        const auto before = snapshotTree(parent);
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        f.updater->installUpdate();
        QTRY_VERIFY(f.driver.error.has_value());
        QCOMPARE(f.driver.error->kind, kind);
        QCOMPARE(f.driver.shown.last(), QStringLiteral("error"));
        QCOMPARE(snapshotTree(parent), before);
        QVERIFY(!QFileInfo::exists(f.prefix + QStringLiteral(".pellum-update")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/pellum-absolute.txt")));
        QVERIFY(f.updater->canCheckForUpdates());
    }

    void cancelledDownloadLeavesNothing() {
        Fixture f;
        f.publish(goodArchive(), std::nullopt, LoopbackHttpServer::Fault::stall);
        const auto before = snapshotTree(QFileInfo(f.prefix).path());
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        f.updater->installUpdate();
        QTRY_COMPARE(f.server.requestCount("/pellum-0.2.0.tar.xz"), 1);
        QVERIFY(!f.updater->canCheckForUpdates());
        f.updater->cancel();
        QCOMPARE(f.updater->state(), Updater::State::idle);
        QVERIFY(f.updater->canCheckForUpdates());
        QCOMPARE(f.driver.shown.last(), QStringLiteral("dismiss"));
        QCOMPARE(snapshotTree(QFileInfo(f.prefix).path()), before);
    }

    void goodArchiveInstalledAndRelaunched() {
        Fixture f;
        const QByteArray archive = goodArchive();
        f.publish(archive);
        QSignalSpy quit(f.updater.get(), &Updater::quitRequested);
        QSignalSpy failed(f.updater.get(), &Updater::relaunchFailed);
        // The session is handed on before the new version starts, or it would find this process
        // still holding it and end.
        const QString relaunchedWith =
            qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/relaunched-with";
        QList<bool> startedBeforeHandOver;
        connect(f.updater.get(), &Updater::relaunchStarting, this,
                [&] { startedBeforeHandOver << QFileInfo::exists(relaunchedWith); });
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        f.updater->installUpdate();
        QVERIFY(!f.updater->canCheckForUpdates());
        QTRY_VERIFY(f.updater->state() == Updater::State::readyToInstall);
        QCOMPARE(f.driver.shown,
                 QStringList({"checking", "found 0.2.0", "downloading", "ready 0.2.0"}));
        QCOMPARE(f.driver.lastTotal, archive.size());
        QCOMPARE(f.driver.lastReceived, archive.size());
        // Nothing is swapped in before the user says so.
        QCOMPARE(readFile(f.prefix + "/bin/pellum"), QByteArray("#!/bin/sh\n# old version\n"));

        QVERIFY(startedBeforeHandOver.isEmpty());
        f.updater->installAndRelaunch();
        QTRY_COMPARE(quit.count(), 1);
        QCOMPARE(startedBeforeHandOver, QList<bool>{false});
        QCOMPARE(failed.count(), 0);
        QVERIFY(readFile(f.prefix + "/bin/pellum").contains("# new version"));
        QCOMPARE(readFile(f.prefix + "/share/pellum/notes.txt"), QByteArray("release 0.2.0"));
        QVERIFY(readFile(f.prefix + "/share/pellum/archive-install.manifest")
                    .contains("version 0.2.0"));
        QVERIFY(!QFileInfo::exists(f.prefix + "/share/pellum/old-only.txt"));
        QCOMPARE(readFile(f.prefix + "/bin/other-tool"), QByteArray("not Pellum's"));
        // The previous version is kept beside the prefix.
        const QString previous = f.prefix + ".pellum-previous";
        QCOMPARE(readFile(previous + "/bin/pellum"), QByteArray("#!/bin/sh\n# old version\n"));
        QCOMPARE(readFile(previous + "/share/pellum/old-only.txt"), QByteArray("only in 0.1.0"));
        QVERIFY(!QFileInfo::exists(f.prefix + ".pellum-update"));
        QCOMPARE(readFile(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/relaunched-with"),
                 QByteArray("--demo\ntwo words\n"));
        QCOMPARE(f.updater->state(), Updater::State::idle);
    }

    void newVersionThatFailsToStartIsRolledBack_data() {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<std::chrono::milliseconds>("launchTimeout");
        QTest::addColumn<QString>("detail");
        // Noticed as it ends: the wait for its confirmation is far longer than the test may take.
        QTest::newRow("exits at once") << failingProgram() << std::chrono::milliseconds(10min)
                                       << "the new version ended before it confirmed its start";
        QTest::newRow("ends after a while")
            << QByteArray("#!/bin/sh\nsleep 1\nexit 0\n") << std::chrono::milliseconds(10min)
            << "the new version ended before it confirmed its start";
        // Never confirms its start: it is stopped when the wait is over.
        QTest::newRow("hangs") << QByteArray("#!/bin/sh\nwhile :; do :; done\n")
                               << std::chrono::milliseconds(1500ms)
                               << "no start-up confirmation within 1500 ms";
    }
    void newVersionThatFailsToStartIsRolledBack() {
        QFETCH(QByteArray, program);
        QFETCH(std::chrono::milliseconds, launchTimeout);
        QFETCH(QString, detail);
        Fixture f(true, launchTimeout);
        f.publish(releaseArchive("0.2.0", "2", program));
        const auto before = snapshotTree(f.prefix);
        QSignalSpy quit(f.updater.get(), &Updater::quitRequested);
        QSignalSpy starting(f.updater.get(), &Updater::relaunchStarting);
        QSignalSpy failed(f.updater.get(), &Updater::relaunchFailed);
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown.size(), 2);
        f.updater->installUpdate();
        QTRY_VERIFY(f.updater->state() == Updater::State::readyToInstall);
        f.updater->installAndRelaunch();
        QCOMPARE(starting.count(), 1);
        QCOMPARE(f.updater->state(), Updater::State::installing);
        QTRY_VERIFY2_WITH_TIMEOUT(f.driver.error.has_value(), qPrintable(f.driver.shown.join(u' ')),
                                  10000);
        QCOMPARE(f.driver.error->kind, UpdateErrorKind::launch);
        QCOMPARE(
            f.driver.error->message,
            QStringLiteral("The new version did not start, so the previous version was put back."));
        QCOMPARE(f.driver.error->detail, detail);
        // This process stays the session's Pellum.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(quit.count(), 0);
        QCOMPARE(snapshotTree(f.prefix), before);
        QVERIFY(!QFileInfo::exists(f.prefix + ".pellum-update"));
        QTRY_VERIFY(!runningFrom(f.prefix));
    }

    // With automatic downloads a background check fetches the update without a word and offers
    // it ready; a quit installs it.
    void automaticDownloadInstallsOnQuit() {
        Fixture f;
        f.updater->setAutomaticallyDownloadsUpdates(true);
        f.publish(goodArchive());
        f.updater->checkInBackground();
        QTRY_VERIFY(f.updater->state() == Updater::State::readyToInstall);
        QCOMPARE(f.driver.shown, QStringList{"ready 0.2.0"});
        f.updater->installOnQuit();
        QVERIFY(readFile(f.prefix + "/bin/pellum").contains("# new version"));
        QVERIFY(
            !QFileInfo::exists(qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/relaunched-with"));
        QCOMPARE(f.updater->state(), Updater::State::idle);
    }

    // A system-wide install is told about the new version and sent to its page.
    void systemInstallOffersTheDownloadPage() {
        Fixture f(false);
        f.updater->setAutomaticallyDownloadsUpdates(true);
        f.publish(goodArchive());
        f.updater->checkInBackground();
        QTRY_COMPARE(f.driver.shown, QStringList{"found 0.2.0"});
        QVERIFY(!f.driver.offeredInstallable);
        f.updater->installUpdate();
        QCOMPARE(f.updater->state(), Updater::State::updateFound);
        QSignalSpy page(f.updater.get(), &Updater::openUrlRequested);
        f.updater->openDownloadPage();
        QCOMPARE(page.count(), 1);
        QCOMPARE(page[0][0].toUrl(), f.server.url("/pellum-0.2.0.tar.xz"));
        QCOMPARE(f.server.requestCount("/pellum-0.2.0.tar.xz"), 0);
    }

    // A newer release whose archive address breaks the rule is never fetched, nor answered with
    // "up to date": the user who asked hears that it exists and why it cannot be installed, and
    // the log names the address (without the password it may carry).
    void aNewerReleaseAtARefusedAddressIsNamed() {
        const auto item = [](const QString& build, const QString& version, const QString& url) {
            return FeedItem{build, version, url, 1000, QByteArray(64, 'x'), QString(), QString()};
        };
        const QByteArray refusedOnly =
            feed({item("3", "0.3.0", "http://user:secret@pellum.example/pellum-0.3.0.tar.xz")});
        const QString logged = QStringLiteral(
            "the archive address http://pellum.example/pellum-0.3.0.tar.xz is refused: it "
            "carries a user name or password");
        for (const bool userInitiated : {true, false}) {
            Fixture f;
            f.server.serve(QStringLiteral("/appcast.xml"), refusedOnly);
            if (userInitiated) {
                f.updater->checkForUpdates();
                QTRY_COMPARE(f.driver.shown, (QStringList{"checking", "error"}));
                QCOMPARE(f.driver.error->kind, UpdateErrorKind::insecureAddress);
                QCOMPARE(f.driver.error->message,
                         QStringLiteral("Pellum 0.3.0 is available, but it cannot be installed "
                                        "from the address that the update information gives "
                                        "for it."));
                QCOMPARE(f.driver.error->detail, logged);
            } else {
                f.updater->checkInBackground();
                QTRY_VERIFY(f.updater->state() == Updater::State::idle);
                QCOMPARE(f.driver.shown, QStringList());
            }
            const QString log = f.log.messages().join(u'\n');
            QVERIFY2(log.contains(logged), qPrintable(log));
            QVERIFY2(!log.contains("secret"), qPrintable(log));
            QCOMPARE(f.server.requests().size(), 1);
            QVERIFY(f.updater->canCheckForUpdates());
        }

        // An older release that can be installed is still offered, and the newer one logged.
        Fixture f;
        f.server.serve(QStringLiteral("/appcast.xml"),
                       feed({item("2", "0.2.0", "https://pellum.example/pellum-0.2.0.tar.xz"),
                             item("3", "0.3.0", "ftp://pellum.example/pellum-0.3.0.tar.xz")}));
        f.updater->checkForUpdates();
        QTRY_COMPARE(f.driver.shown, (QStringList{"checking", "found 0.2.0"}));
        QVERIFY2(f.log.messages().contains(
                     "Update 0.3.0 cannot be installed: the archive address "
                     "ftp://pellum.example/pellum-0.3.0.tar.xz is refused: it is not an https "
                     "address"),
                 qPrintable(f.log.messages().join(u'\n')));
    }

    // A build without a feed of its own never checks: not on its schedule, not when asked, and
    // no update agent is started for it.
    void withoutAFeedNothingIsChecked() {
        QTemporaryDir scratch;
        const QString agent = scratch.filePath(QStringLiteral("pellum-update-agent"));
        const QString ran = scratch.filePath(QStringLiteral("ran"));
        QVERIFY(writeFile(agent, "#!/bin/sh\ntouch '" + QFile::encodeName(ran) + "'\n", true));
        Fixture f(true, 10s, 5s, agent, false);
        QVERIFY(!f.updater->hasFeed());
        QSignalSpy canCheck(f.updater.get(), &Updater::canCheckForUpdatesChanged);
        QSignalSpy state(f.updater.get(), &Updater::stateChanged);
        f.updater->start();
        QCOMPARE(f.updater->schedule().nextCheckTime(), std::nullopt);
        f.now = f.now.addDays(2);
        f.updater->schedule().evaluate();
        f.updater->checkInBackground();
        f.updater->checkForUpdates();
        QVERIFY(!f.updater->canCheckForUpdates());
        QCOMPARE(f.updater->state(), Updater::State::idle);
        QCOMPARE(f.driver.shown, QStringList());
        QCOMPARE(canCheck.count(), 0);
        QCOMPARE(state.count(), 0);
        QVERIFY(!QFileInfo::exists(ran));
        f.storage.sync();
        QVERIFY(!f.storage.contains("lastUpdateCheckTime"));
    }

    // The settings live in the engine's own file, with their defaults, which reading never writes.
    void settingsAndTheirDefaults() {
        Fixture f;
        QVERIFY(f.updater->automaticallyChecksForUpdates());
        QVERIFY(!f.updater->automaticallyDownloadsUpdates());
        f.storage.sync();
        QVERIFY(!f.storage.contains("automaticallyChecksForUpdates"));
        QVERIFY(!f.storage.contains("automaticallyDownloadsUpdates"));
        f.updater->setAutomaticallyChecksForUpdates(false);
        f.updater->setAutomaticallyDownloadsUpdates(true);
        PreferenceSuite reopened(f.storage.filePath());
        f.storage.sync();
        QCOMPARE(reopened.boolean("automaticallyChecksForUpdates"), false);
        QCOMPARE(reopened.boolean("automaticallyDownloadsUpdates"), true);
    }
};

QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
