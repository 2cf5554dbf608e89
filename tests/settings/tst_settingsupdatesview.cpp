/*
 * Drives the Updates section against an Updater that has its own settings file and a local feed,
 * and checks what the section shows, stores and requests. Fixture owns the whole chain of
 * directory, server, storage, log and updater; a test builds a SettingsUpdatesView on the updater,
 * works its controls and then reads the storage or the server's request list. The section takes
 * its state from the updater while it is built, so several tests build a second view to see a
 * later state. Without a feed address the section has a note in place of its controls.
 */
#include "CapturingLogSink.h"
#include "CheckForUpdatesView.h"
#include "LoopbackHttpServer.h"
#include "NamedColors.h"
#include "PreferenceSuite.h"
#include "ReferenceImage.h"
#include "SettingsUpdatesView.h"
#include "Updater.h"
#include "UpdaterKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The Updates section, built on a real engine whose feed is on a loopback server.
class TestSettingsUpdatesView : public QObject {
    Q_OBJECT

    struct Fixture {
        // A new directory per Fixture, with the X's replaced by a unique suffix, so no test reads
        // settings that another one stored.
        QTemporaryDir dir{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") +
                          QStringLiteral("/v-XXXXXX")};
        LoopbackHttpServer server;
        std::unique_ptr<PreferenceSuite> storage =
            std::make_unique<PreferenceSuite>(dir.filePath(QStringLiteral("updates.conf")));
        CapturingLogSink log;
        bool withFeed;
        // Declared last, so it is destroyed first: it was constructed on the storage and the log
        // above.
        std::unique_ptr<Updater> updater;

        explicit Fixture(bool withFeed = true) : withFeed(withFeed) {
            // QVERIFY only returns from the function it stands in, which would leave a half-built
            // Fixture in use here; qFatal ends the program instead.
            if (!server.listen()) {
                qFatal("no port");
            }
            // The feed answers with a stall, so a check that has started stays in progress.
            // buttonFollowsTheUpdaterWhenBuilt needs that to build a second section while the
            // check runs.
            LoopbackHttpServer::Response stall;
            stall.fault = LoopbackHttpServer::Fault::stall;
            server.serve(QStringLiteral("/appcast.xml"), stall);
            makeUpdater();
        }
        // Called by the constructor and again by restart(), so both updaters get the same
        // configuration and differ only in the storage they find.
        void makeUpdater() {
            Updater::Config config;
            // Without a feed the address keeps its default value. The server listens all the same,
            // which lets a test assert that it got no request.
            if (withFeed) {
                config.feedUrl = server.url(QStringLiteral("/appcast.xml"));
            }
            config.version = QStringLiteral("0.1.0");
            config.build = QVersionNumber(1);
            config.agentPath = QStringLiteral(PELLUM_UPDATE_AGENT);
            updater = std::make_unique<Updater>(
                config, *storage, [] { return QDateTime::currentDateTimeUtc(); }, log.logger());
        }
        // The program restarted: the storage file is read anew.
        void restart() {
            // The updater goes first because it was constructed on the storage that the next
            // statement replaces. make_unique runs before the assignment frees the old suite, so
            // the new suite is constructed while the old one still exists.
            updater.reset();
            storage =
                std::make_unique<PreferenceSuite>(dir.filePath(QStringLiteral("updates.conf")));
            makeUpdater();
        }
    };

    // Starts from Fusion's standard palette on every call, so setDark(false) undoes an earlier
    // setDark(true) without having to save anything.
    static void setDark(bool dark) {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QPalette palette = fusion->standardPalette();
        // QStyleFactory::create() hands ownership to the caller, and the palette is a value of its
        // own that outlives the style.
        delete fusion;
        // Six roles are replaced; the remaining ones keep Fusion's colours in dark too.
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x32, 0x32, 0x34));
            palette.setColor(QPalette::WindowText, QColor(0xF2, 0xF2, 0xF7));
            palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x26));
            palette.setColor(QPalette::Text, QColor(0xF2, 0xF2, 0xF7));
            palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3C));
            palette.setColor(QPalette::ButtonText, QColor(0xF2, 0xF2, 0xF7));
        }
        QApplication::setPalette(palette);
    }

private Q_SLOTS:
    // A fixed style keeps the controls from following the desktop's own, which the pictures in
    // snapshots() would show.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanupTestCase() { setDark(false); }

    void texts() {
        Fixture f;
        SettingsUpdatesView view(*f.updater);
        QCOMPARE(view.title()->text(), QStringLiteral("Updates"));
        QCOMPARE(view.title()->font().pixelSize(), 14);
        QCOMPARE(view.title()->font().weight(), QFont::Bold);
        QCOMPARE(view.controls()->checkButton()->text(),
                 QString::fromUtf8("Check for Updates\u2026"));
        // The title ends in the single ellipsis character, not in three full stops.
        QVERIFY(!view.controls()->checkButton()->text().contains(QStringLiteral("...")));
        QCOMPARE(view.controls()->automaticallyChecksToggle()->text(),
                 QStringLiteral("Automatically check for updates"));
        QCOMPARE(view.controls()->automaticallyDownloadsToggle()->text(),
                 QStringLiteral("Automatically download updates"));
        // The defaults: checks on, downloads off.
        QVERIFY(view.controls()->automaticallyChecksToggle()->isChecked());
        QVERIFY(!view.controls()->automaticallyDownloadsToggle()->isChecked());
        QVERIFY(view.controls()->checkButton()->isEnabled());
    }

    void showingWritesNothing() {
        Fixture f;
        // Written before the spy is attached, so it is not counted. It is also the opposite of the
        // default, so the last check proves that the toggle shows the stored value.
        f.storage->write(UpdaterKeys::automaticallyDownloadsUpdates, true);
        QSignalSpy writes(f.storage.get(), &PreferenceSuite::changed);
        SettingsUpdatesView view(*f.updater);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.hide();
        QCOMPARE(writes.count(), 0);
        // The toggle shows its default without that default being stored; the key appears once the
        // user changes it.
        QVERIFY(!f.storage->contains(QStringLiteral("automaticallyChecksForUpdates")));
        QVERIFY(view.controls()->automaticallyDownloadsToggle()->isChecked());
    }

    void togglesWriteOnChangeOnly() {
        Fixture f;
        SettingsUpdatesView view(*f.updater);
        // Attached after the view is built, so the counts below cover the toggles alone.
        QSignalSpy writes(f.storage.get(), &PreferenceSuite::changed);
        QCheckBox* checks = view.controls()->automaticallyChecksToggle();
        QCheckBox* downloads = view.controls()->automaticallyDownloadsToggle();
        checks->setChecked(true); // no change
        QCOMPARE(writes.count(), 0);
        QTest::mouseClick(checks, Qt::LeftButton, {}, checks->rect().center());
        QCOMPARE(writes.count(), 1);
        // The box was on by default, so one click stores false, with exactly one write.
        QCOMPARE(f.storage->read(UpdaterKeys::automaticallyChecksForUpdates), false);
        // Downloads can be switched on with checks off, and the value is written as it is.
        QVERIFY(downloads->isEnabled());
        QTest::mouseClick(downloads, Qt::LeftButton, {}, downloads->rect().center());
        QCOMPARE(writes.count(), 2);
        QCOMPARE(f.storage->read(UpdaterKeys::automaticallyDownloadsUpdates), true);
        // Switching downloads on must not switch checks back on.
        QCOMPARE(f.storage->read(UpdaterKeys::automaticallyChecksForUpdates), false);

        // Built again after a restart, the section shows what was written.
        f.restart();
        // The new view rests on the new updater and storage, so both values can only have come
        // from the file. They are the reverse of the defaults, off and on, so a section that fell
        // back to defaults would fail.
        SettingsUpdatesView reopened(*f.updater);
        QVERIFY(!reopened.controls()->automaticallyChecksToggle()->isChecked());
        QVERIFY(reopened.controls()->automaticallyDownloadsToggle()->isChecked());
    }

    // The button asks for a check; built while one runs it is disabled, and stays so until the
    // section is built again.
    void buttonFollowsTheUpdaterWhenBuilt() {
        Fixture f;
        SettingsUpdatesView view(*f.updater);
        QPushButton* button = view.controls()->checkButton();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f.updater->state(), Updater::State::checking);
        // The state changes within the click, but the request reaches the server through the event
        // loop and has to be waited for.
        QTRY_COMPARE(f.server.requests().size(), 1);
        SettingsUpdatesView during(*f.updater);
        QVERIFY(!during.controls()->checkButton()->isEnabled());
        // After this the updater would accept a new check at once, yet the section built earlier
        // keeps its disabled button. Only the one built next reads the new state.
        f.updater->cancel();
        QVERIFY(f.updater->canCheckForUpdates());
        QVERIFY(!during.controls()->checkButton()->isEnabled());
        SettingsUpdatesView after(*f.updater);
        QVERIFY(after.controls()->checkButton()->isEnabled());
    }

    // A build without an update feed says so in the section, with no control that would do
    // nothing, and writes nothing.
    void aBuildWithoutAFeedSaysSo() {
        Fixture f(false);
        QSignalSpy writes(f.storage.get(), &PreferenceSuite::changed);
        SettingsUpdatesView view(*f.updater);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.title()->text(), QStringLiteral("Updates"));
        // A section has either controls or the note: controls() is null without a feed, and
        // noFeedNote() is null with one. Callers must check before going through either pointer.
        QCOMPARE(view.controls(), nullptr);
        QVERIFY(view.noFeedNote() != nullptr);
        QCOMPARE(view.noFeedNote()->text(),
                 QStringLiteral("This build of Pellum does not check for updates: it was built "
                                "without an update feed and the key that its releases are signed "
                                "with."));
        QVERIFY(view.noFeedNote()->isVisible());
        // QAbstractButton covers push buttons and check boxes alike, so this finds any such
        // control left anywhere in the section.
        QVERIFY(view.findChildren<QAbstractButton*>().isEmpty());
        QCOMPARE(writes.count(), 0);
        QCOMPARE(f.server.requests().size(), 0);

        Fixture withFeed;
        // The view is a temporary that lives until the end of this statement, long enough for the
        // comparison.
        QCOMPARE(SettingsUpdatesView(*withFeed.updater).noFeedNote(), nullptr);
    }

    // Pictures for a person to look at: the section in its card, light and dark, at twice the size.
    void snapshots() {
        for (const bool dark : {false, true}) {
            setDark(dark);
            Fixture f;
            // With checks on by default, this makes the picture show both boxes ticked.
            f.storage->write(UpdaterKeys::automaticallyDownloadsUpdates, true);
            QWidget page;
            page.setAutoFillBackground(true);
            QPalette palette = page.palette();
            palette.setColor(QPalette::Window, NamedColors::color(u"settingsBackground"));
            page.setPalette(palette);
            // The page is the parent and deletes the view. It was declared after the Fixture, so
            // both are gone before the updater is.
            auto* view = new SettingsUpdatesView(*f.updater, &page);
            // The section is 430 wide with 35 on each side, which makes the page 500 wide; the
            // height gets the same 35 above and below.
            view->setGeometry(35, 35, 430, view->sizeHint().height());
            page.resize(500, view->sizeHint().height() + 70);
            // Twice as many pixels with a device pixel ratio of 2 keeps the drawing coordinates in
            // page units. A section 100 high gives a page of 500 by 170 and an image of 1000 by
            // 340.
            QImage image(page.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(NamedColors::color(u"settingsBackground"));
            {
                // The section card that the About page draws around the section.
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                QPainterPath card;
                // The card reaches 15 beyond the section on every side: it starts at 20 where the
                // section starts at 35, and 430 + 30 is 460.
                card.addRoundedRect(QRectF(20, 20, 460, view->height() + 30), 8, 8);
                painter.fillPath(card, NamedColors::color(u"settingsRectangle"));
                // Half a unit is one pixel wide at this scale.
                painter.setPen(QPen(NamedColors::color(u"settingsRectBorder"), 0.5));
                painter.drawPath(card);
            }
            // The block above has ended its painter, since an image takes one active painter at a
            // time. DrawChildren without DrawWindowBackground leaves the card visible behind the
            // section.
            view->render(&image, QPoint(35, 35), QRegion(), QWidget::DrawChildren);
            PELLUM_VERIFY_REFERENCE(image, dark ? "updates-dark" : "updates-light");
        }
    }
};

QTEST_MAIN(TestSettingsUpdatesView)
#include "tst_settingsupdatesview.moc"
