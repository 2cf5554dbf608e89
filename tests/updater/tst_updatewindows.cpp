/*
 * Checks which window UpdateWindows shows as an Updater moves through checking, finding,
 * downloading and holding an update. A Fixture ties the two to a loopback server, a temporary
 * install prefix and a new key pair; a test serves a feed, starts a check, then clicks or presses
 * keys and looks at both the engine's state and the current window. Windows that depend on a
 * server answer are awaited with QTRY_VERIFY, while those that must follow directly from a call or
 * click are checked at once. The markdown test needs no engine and uses a ReleaseNotesView alone.
 */
#include "CapturingLogSink.h"
#include "EventQueue.h"
#include "LoopbackHttpServer.h"
#include "PreferenceSuite.h"
#include "ReleaseNotesView.h"
#include "UpdateAvailableWindow.h"
#include "UpdateMessageWindow.h"
#include "UpdateProgressWindow.h"
#include "UpdateReadyWindow.h"
#include "UpdateTestSupport.h"
#include "UpdateWindows.h"
#include "Updater.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace UpdateTestSupport;

// The engine's own windows, driven by a real engine against a loopback feed.
class TestUpdateWindows : public QObject {
    Q_OBJECT

    struct Fixture {
        // The order of these members matters, because they are destroyed in reverse: the windows
        // go before the updater they were built on, the updater before its log, storage and
        // server, and the folder is deleted last.
        QTemporaryDir dir{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/w-XXXXXX")};
        LoopbackHttpServer server;
        PreferenceSuite storage{dir.filePath(QStringLiteral("updates.conf"))};
        CapturingLogSink log;
        KeyPair keys = makeKeys();
        QString prefix = dir.filePath(QStringLiteral("prefix"));
        std::unique_ptr<Updater> updater;
        std::unique_ptr<UpdateWindows> windows;

        explicit Fixture(bool installable = true) {
            // Listening comes first because the feed address below is taken from the server.
            // qFatal ends the run, where a failed QVERIFY would only return from the constructor
            // and let the test go on with a null updater and null windows.
            if (!server.listen() || !makeInstalledPrefix(prefix)) {
                qFatal("fixture");
            }
            Updater::Config config;
            config.feedUrl = server.url(QStringLiteral("/appcast.xml"));
            config.publicKey = keys.publicKey;
            config.version = QStringLiteral("0.1.0");
            // The feeds below offer build 2 as 0.2.0, which is newer than this build 1.
            config.build = QVersionNumber(1);
            config.agentPath = QStringLiteral(PELLUM_UPDATE_AGENT);
            // With no install set, the engine has nothing it can replace itself, and the update
            // window offers the download page instead.
            if (installable) {
                config.install = ArchiveInstall(prefix);
            }
            updater = std::make_unique<Updater>(
                config, storage, [] { return QDateTime::currentDateTimeUtc(); }, log.logger());
            windows = std::make_unique<UpdateWindows>(*updater);
        }
        template <typename Window> Window* current() const {
            // Null both when no window is open and when the open one is of another class, so
            // waiting for a non-null result also waits for the right kind of window.
            return qobject_cast<Window*>(windows->current());
        }
    };

private Q_SLOTS:
    void checkingThenUpToDate() {
        Fixture f;
        LoopbackHttpServer::Response stall;
        // A stalled answer keeps the check from finishing, so the progress window is still there
        // to be inspected and cancelled.
        stall.fault = LoopbackHttpServer::Fault::stall;
        f.server.serve(QStringLiteral("/appcast.xml"), stall);
        f.updater->checkForUpdates();
        auto* checking = f.current<UpdateProgressWindow>();
        QVERIFY(checking != nullptr);
        QCOMPARE(checking->text(), QString::fromUtf8("Checking for updates\u2026"));
        QCOMPARE(checking->progressBar()->maximum(), 0); // indeterminate
        QCOMPARE(checking->cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(checking->isVisible());
        QTest::mouseClick(checking->cancelButton(), Qt::LeftButton);
        QCOMPARE(f.updater->state(), Updater::State::idle);
        QCOMPARE(f.windows->current(), nullptr);

        // The same path now gets a feed without items. The second check also shows that a
        // cancelled one does not block the next.
        f.server.serve(QStringLiteral("/appcast.xml"), feed({}));
        f.updater->checkForUpdates();
        QTRY_VERIFY(f.current<UpdateMessageWindow>() != nullptr);
        QCOMPARE(f.current<UpdateMessageWindow>()->heading(), QStringLiteral("You're up to date!"));
        QCOMPARE(f.current<UpdateMessageWindow>()->text(),
                 QStringLiteral("Pellum 0.1.0 is currently the newest version available."));
        QTest::mouseClick(f.current<UpdateMessageWindow>()->button("OK"), Qt::LeftButton);
        QCOMPARE(f.windows->current(), nullptr);
    }

    void available_data() {
        QTest::addColumn<bool>("installable");
        // The label expected on the install button.
        QTest::addColumn<QString>("install");
        QTest::newRow("archive install") << true << "Install Update";
        QTest::newRow("system-wide install") << false << "Open Download Page";
    }
    void available() {
        QFETCH(bool, installable);
        QFETCH(QString, install);
        Fixture f(installable);
        // The image is really served, so a fetch of it could succeed and would raise the request
        // count checked at the end.
        f.server.serve(QStringLiteral("/pixel.png"), QByteArray("png"));
        const QString notes =
            QStringLiteral("<h2>Faster</h2><img src=\"%1\"><link rel=\"stylesheet\" href=\"%2\">"
                           "<img src=\"file:///etc/hostname\">")
                .arg(f.server.url("/pixel.png").toString(), f.server.url("/style.css").toString());
        // The signature is 64 filler bytes and no archive is served. That is enough here, since
        // the test ends before any download starts.
        f.server.serve(
            QStringLiteral("/appcast.xml"),
            feed({{"2", "0.2.0", "a.tar.xz", 10, QByteArray(64, 's'), QString(), notes}}));
        f.updater->checkForUpdates();
        QTRY_VERIFY(f.current<UpdateAvailableWindow>() != nullptr);
        auto* window = f.current<UpdateAvailableWindow>();
        QCOMPARE(window->heading(), QStringLiteral("A new version of Pellum is available!"));
        QVERIFY(window->text().startsWith(
            QString::fromUtf8("Pellum 0.2.0 is now available\u2014you have 0.1.0.")));
        QCOMPARE(window->skipButton()->text(), QStringLiteral("Skip This Version"));
        QCOMPARE(window->remindButton()->text(), QStringLiteral("Remind Me Later"));
        QCOMPARE(window->installButton()->text(), install);
        // The notes are shown, and nothing they point to is fetched or read.
        QVERIFY(window->releaseNotes()->toPlainText().contains("Faster"));
        // Painting forces the notes to be laid out, which is when their images are asked for.
        // Without it the list read next could still be empty.
        window->grab();
        const QList<QUrl> asked = window->releaseNotes()->refusedResources();
        QVERIFY(asked.contains(f.server.url("/pixel.png")));
        // Only the image must have been asked for. The stylesheet and the local file may appear in
        // the list or not, but an address outside these three fails the test.
        const QSet<QUrl> named{f.server.url("/pixel.png"), f.server.url("/style.css"),
                               QUrl("file:///etc/hostname")};
        for (const QUrl& url : asked) {
            QVERIFY2(named.contains(url), qPrintable(url.toString()));
        }
        // Nothing went on to fetch them either: the engine waits for the user's answer, and only
        // the feed was asked for.
        QVERIFY(flushEvents());
        QCOMPARE(f.updater->state(), Updater::State::updateFound);
        QCOMPARE(f.server.requests().size(), 1);
        // Escape answers "Remind Me Later".
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(f.updater->state(), Updater::State::idle);
        QCOMPARE(f.windows->current(), nullptr);
    }

    void markdownNotes() {
        ReleaseNotesView view;
        view.setNotes(
            QStringLiteral(
                "# Pellum 0.2.0\n\n* **faster** start\n\n![x](https://pellum.example/x.png)"),
            ReleaseNotesFormat::markdown);
        // The view stands alone with no layout to size it, so it gets a size before it is painted.
        view.resize(300, 200);
        view.grab();
        // The source has "**faster** start". Shown as plain text it would keep its asterisks, and
        // both this check and the next would fail.
        QVERIFY(view.toPlainText().contains("faster start"));
        QVERIFY(!view.toPlainText().contains("**"));
        // Without this check the loop below would pass on an empty list.
        QVERIFY(!view.refusedResources().isEmpty());
        for (const QUrl& url : view.refusedResources()) {
            QCOMPARE(url, QUrl("https://pellum.example/x.png"));
        }
    }

    void downloadReadyAndErrors() {
        Fixture f;
        const QByteArray archive =
            releaseArchive("0.2.0", "2", confirmingProgram("new"),
                           QList<Entry>{file("share/pellum/big", QByteArray(300000, 'b'))});
        f.server.serve(QStringLiteral("/a.tar.xz"), archive);
        // The item carries the real size of the served archive and a signature over those same
        // bytes, made with the secret half of the key pair whose public half is in the engine's
        // configuration. Changing the archive means building the item again from it.
        f.server.serve(QStringLiteral("/appcast.xml"), feed({{"2",
                                                              "0.2.0",
                                                              "a.tar.xz",
                                                              archive.size(),
                                                              sign(archive, f.keys.secretKey),
                                                              {},
                                                              {}}}));
        f.updater->checkForUpdates();
        QTRY_VERIFY(f.current<UpdateAvailableWindow>() != nullptr);
        QTest::mouseClick(f.current<UpdateAvailableWindow>()->installButton(), Qt::LeftButton);
        auto* download = f.current<UpdateProgressWindow>();
        QVERIFY(download != nullptr);
        QCOMPARE(download->text(), QString::fromUtf8("Downloading update\u2026"));
        // The bar runs to the archive's size in bytes, unlike the checking window, where the
        // maximum is 0.
        QCOMPARE(download->progressBar()->maximum(), archive.size());
        QTRY_VERIFY(f.current<UpdateReadyWindow>() != nullptr);
        auto* ready = f.current<UpdateReadyWindow>();
        QCOMPARE(ready->heading(), QStringLiteral("Ready to Install"));
        QCOMPARE(ready->relaunchButton()->text(), QStringLiteral("Install and Relaunch"));
        QCOMPARE(ready->installOnQuitButton()->text(), QStringLiteral("Install on Quit"));
        // The default button is the one Enter presses in a dialog.
        QVERIFY(ready->relaunchButton()->isDefault());
        // A feed without notes leaves no empty box.
        QCOMPARE(ready->releaseNotes(), nullptr);
        // This answer closes the window but keeps the update: the engine stays in readyToInstall
        // instead of going back to idle.
        QTest::mouseClick(ready->installOnQuitButton(), Qt::LeftButton);
        QCOMPARE(f.updater->state(), Updater::State::readyToInstall);
        QCOMPARE(f.windows->current(), nullptr);

        // Asked again, the ready update is shown again.
        f.updater->checkForUpdates();
        QVERIFY(f.current<UpdateReadyWindow>() != nullptr);
        // Escape here leaves the update ready, whereas in the window for a found update it returns
        // the engine to idle.
        QTest::keyClick(f.current<UpdateReadyWindow>(), Qt::Key_Escape);
        QCOMPARE(f.updater->state(), Updater::State::readyToInstall);
        QCOMPARE(f.windows->current(), nullptr);

        // A second engine is needed because the first still holds its ready update and would show
        // that window again instead of reporting a feed error.
        Fixture g;
        // The message is built from the status code; the body "nope" does not appear in it.
        g.server.serve(QStringLiteral("/appcast.xml"), QByteArray("nope"), 500);
        g.updater->checkForUpdates();
        QTRY_VERIFY(g.current<UpdateMessageWindow>() != nullptr);
        QCOMPARE(g.current<UpdateMessageWindow>()->heading(), QStringLiteral("Update Error!"));
        QCOMPARE(g.current<UpdateMessageWindow>()->text(),
                 QStringLiteral(
                     "The update server answered with an error (HTTP 500). Nothing was changed."));
    }

    // Downloaded by itself, the update is first heard of when it is ready: that window carries
    // the release notes, whose links go no further than the address rule allows.
    void anAutomaticDownloadIsReadyWithItsNotes() {
        Fixture f;
        const QByteArray archive = releaseArchive("0.2.0", "2", confirmingProgram("new"));
        f.server.serve(QStringLiteral("/a.tar.xz"), archive);
        f.server.serve(QStringLiteral("/appcast.xml"),
                       feed({{"2", "0.2.0", "a.tar.xz", archive.size(),
                              sign(archive, f.keys.secretKey), QString(),
                              "<h2>Faster</h2><p><a href=\"https://pellum.example/0.2.0\">more</a>"
                              "</p>"}}));
        // Set before the check, so that the engine goes from the feed to the download without
        // asking. The first window awaited is then the one for the ready update.
        f.updater->setAutomaticallyDownloadsUpdates(true);
        f.updater->checkInBackground();
        QTRY_VERIFY(f.current<UpdateReadyWindow>() != nullptr);
        auto* ready = f.current<UpdateReadyWindow>();
        QVERIFY(ready->isVisible());
        QVERIFY(ready->releaseNotes() != nullptr);
        // The heading and the paragraph are separate blocks, hence the line break, and the link
        // leaves only its text, not its address.
        QCOMPARE(ready->releaseNotes()->toPlainText(), QStringLiteral("Faster\nmore"));
        QCOMPARE(ready->releaseNotes()->accessibleName(), QStringLiteral("Release Notes"));
        QCOMPARE(ready->text(),
                 QStringLiteral("Pellum 0.2.0 has been downloaded and checked. Install it and "
                                "relaunch Pellum now, or it is installed when you quit Pellum."));
    }
};

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(TestUpdateWindows)
#include "tst_updatewindows.moc"
