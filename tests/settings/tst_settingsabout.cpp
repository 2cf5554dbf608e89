/*
 * Builds the settings window's about page, or single parts of it, and compares texts, fonts,
 * positions, pixels and focus with fixed expectations. The cases share one small holder, which
 * makes a fresh page for the case that declares it; a case that needs focus, final geometry or a
 * sheet opens the page first, while the others read labels from a page that was never shown. The
 * expected version and build come from compile-time macros, checked against what git reports for
 * the source tree. State outside the page, such as the clipboard and the appearance, is set by the
 * case that depends on it.
 */
#include "AcknowledgementsView.h"
#include "AppIconView.h"
#include "CopyrightView.h"
#include "CreditsAndAckView.h"
#include "FakeUrlOpener.h"
#include "MakeBackgroundRectangle.h"
#include "NamedColors.h"
#include "PellumIconView.h"
#include "ProminentButton.h"
#include "ReferenceImage.h"
#include "SettingsAboutView.h"
#include "SettingsTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace SettingsTestSupport;

// The About page: the identity card (icon, name, version line, maker's lines, credits), the
// button that shows the acknowledgements, the place left for the Updates section, and what
// keyboard and assistive-technology users reach.
class TestSettingsAbout : public QObject {
    Q_OBJECT

    struct Page {
        // Must stay above the view: members are initialised in declaration order and destroyed in
        // reverse, so the opener exists before the view is given it and outlives the view.
        FakeUrlOpener opener;
        SettingsAboutView view{opener, AcknowledgementsView::embeddedNotices()};
        // Returns false when the window does not become active within Qt's default wait, so
        // callers wrap it in QVERIFY and stop there.
        bool open() {
            view.show();
            view.activateWindow();
            return QTest::qWaitForWindowActive(&view);
        }
    };

    // Runs git in the source tree and returns its output without the newline at the end, which
    // would otherwise spoil comparisons with a path or a count. A null string means that git did
    // not start, took too long or reported an error.
    static QString git(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(PELLUM_SOURCE_DIR);
        process.start("git", arguments);
        // The wait is in milliseconds, so git gets 30 seconds. The exit code means something only
        // after the process has finished, hence the order of the two tests.
        if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void versionLine() {
        // The card is made without the page, so the format is tested with known numbers that do
        // not change with the build.
        PellumIconView identity("3.0.1", "42");
        QCOMPARE(identity.version()->text(), "Version 3.0.1 (42)");
        // A font sized in points reports a pixel size of -1, so this also proves that the size was
        // set in pixels.
        QCOMPARE(identity.version()->font().pixelSize(), 10);
        QCOMPARE(identity.name()->text(), "Pellum");
        QCOMPARE(identity.name()->font().pixelSize(), 12);
        QCOMPARE(identity.name()->font().weight(), QFont::DemiBold);
        // It can be selected and copied, with the keyboard as with the mouse.
        identity.show();
        // A widget receives keyboard focus only in the active window, so the focus and key steps
        // below depend on this wait.
        identity.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&identity));
        QLabel* version = identity.version();
        QVERIFY(version->focusPolicy() & Qt::TabFocus);
        // Reached with Tab, it is selected whole; Ctrl+A selects it again after a click.
        version->clearFocus(); // the window gave it focus when it opened
        // A widget that already has focus gets no new focus event, which is why it was cleared
        // first. The Tab reason gives the label the same event as a user arriving by keyboard.
        version->setFocus(Qt::TabFocusReason);
        QCOMPARE(version->selectedText(), "Version 3.0.1 (42)");
        // The click comes between the two comparisons so that the selection made by Tab is not
        // what satisfies the second one.
        QTest::mouseClick(version, Qt::LeftButton, {}, version->rect().center());
        QTest::keyClick(version, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(version->selectedText(), "Version 3.0.1 (42)");
        // Emptied first, so the text found afterwards must come from this copy and not from
        // whatever the clipboard held before.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(version, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "Version 3.0.1 (42)");
    }

    void pageShowsTheBuild() {
        Page page;
        const QString build = PELLUM_TEST_BUILD_NUMBER;
        QCOMPARE(page.view.pellumIcon()->version()->text(),
                 "Version " PELLUM_TEST_VERSION " (" + build + ")");
        // An empty setting means that the build number was derived from git. The source tree
        // counts as a checkout only if it is itself the top level: a copy unpacked inside some
        // other repository would also get an answer from git, but for the wrong tree. Canonical
        // paths keep symbolic links from making equal directories look different.
        if (QStringLiteral(PELLUM_TEST_BUILD_NUMBER_SETTING).isEmpty()) {
            // By default the number of commits of the source tree, 0 outside a checkout of it.
            const bool checkout = QDir(git({"rev-parse", "--show-toplevel"})).canonicalPath() ==
                                  QDir(PELLUM_SOURCE_DIR).canonicalPath();
            // Counts from the commit recorded when the test was compiled, so commits made after
            // the build do not change the expected number. The count includes that commit itself:
            // one with 41 ancestors gives "42".
            QCOMPARE(build,
                     checkout ? git({"rev-list", "--count", PELLUM_TEST_GIT_HEAD}) : QString("0"));
        } else {
            // A number set explicitly must reach the page unchanged, whatever git would say.
            QCOMPARE(build, PELLUM_TEST_BUILD_NUMBER_SETTING);
        }
    }

    void iconIsCrispWithTwoShadows() {
        AppIconView icon;
        QCOMPARE(icon.size(), QSize(160, 160));
        // The argument is the device pixel ratio: 160 points at ratio 2 make 320 pixels, and the
        // image carries the ratio so that it still covers 160 points when drawn.
        const QImage image = icon.image(2);
        QCOMPARE(image.size(), QSize(320, 320));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // Painted at twice the resolution, the widget draws the image made for that ratio, not
        // an enlarged one.
        QImage painted(320, 320, QImage::Format_ARGB32_Premultiplied);
        // Set before rendering, so that the painter sees a surface of 160 by 160 points and the
        // widget is painted for ratio 2.
        painted.setDevicePixelRatio(2);
        // A new QImage holds uninitialised memory, so it needs clearing before anything is blended
        // onto it.
        painted.fill(Qt::transparent);
        // The empty flags replace Qt's defaults, which would also paint the window background and
        // put colour where the icon is transparent.
        icon.render(&painted, {}, {}, QWidget::RenderFlags());
        int largest = 0; // compositing may round a channel by one
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Coordinates here are device pixels, not points, so the loops run to 320 in both
                // directions. The largest difference of any channel over all 102,400 pixels is
                // kept.
                const QRgb a = painted.pixel(x, y);
                const QRgb b = image.pixel(x, y);
                largest =
                    std::max({largest, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                              std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
        // The artwork's tile spans 10 to 150 points. Below and right of it the shadows lie, in
        // black; above and left of it hardly any.
        const auto alphaAt = [&image](double x, double y) {
            // Turns points into pixels of the double-size image, dropping the fraction: (80,
            // 150.5) becomes pixel (160, 301), just below the tile.
            return qAlpha(image.pixel(static_cast<int>(x * 2), static_cast<int>(y * 2)));
        };
        const QRgb below = image.pixel(160, 301);
        QCOMPARE(qRed(below), 0);
        // The bounds are 51 and 153 of 255: the shadow must be plainly there, yet clearly lighter
        // than solid black.
        QVERIFY2(alphaAt(80, 150.5) > 0.2 * 255 && alphaAt(80, 150.5) < 0.6 * 255,
                 qPrintable(QString::number(alphaAt(80, 150.5))));
        QVERIFY(alphaAt(150.5, 80) > 0.2 * 255);
        // The division is between integers: with an alpha of 90 below the tile, the one above must
        // be under 30. The next line asks the same of left and right.
        QVERIFY(alphaAt(80, 9.5) < alphaAt(80, 150.5) / 3);
        QVERIFY(alphaAt(9.5, 80) < alphaAt(150.5, 80) / 3);
        // The wider shadow reaches further out than the narrow one alone would.
        QVERIFY(alphaAt(80, 152.5) > 0);
        QCOMPARE(alphaAt(80, 80), 255);
        // Every ratio has its own drawing.
        QCOMPARE(icon.image(1).size(), QSize(160, 160));
        // A fractional ratio works too: 160 points at 1.5 make 240 pixels.
        QCOMPARE(icon.image(1.5).size(), QSize(240, 240));
    }

    void makerAndCredits() {
        Page page;
        CopyrightView* copyright = page.view.copyright();
        QCOMPARE(copyright->maker()->text(), "The Pellum developers");
        QCOMPARE(copyright->maker()->font().weight(), QFont::DemiBold);
        // QLabel paints its text in the palette's WindowText colour, so comparing that role checks
        // the visible colour without rendering.
        QCOMPARE(copyright->maker()->palette().color(QPalette::WindowText),
                 NamedColors::color(u"settingsAck"));
        QCOMPARE(copyright->copyright()->text(), "Copyright © 2026 The Pellum developers");
        QCOMPARE(copyright->rights()->text(), "Released under the MIT License.");
        CreditsAndAckView* credits = page.view.creditsAndAck();
        QCOMPARE(credits->heading()->text(), "Credits & Acknowledgements");
        QCOMPARE(credits->heading()->palette().color(QPalette::WindowText),
                 NamedColors::color(u"settingsAck"));
        QStringList lines;
        for (QLabel* line : credits->credits()) {
            QCOMPARE(line->font().pixelSize(), 10);
            lines.append(line->text());
        }
        // Order and number count as well as the wording. Literals with no comma between them join,
        // so the four literals here make three entries.
        QCOMPARE(lines, (QStringList{"Updates: Pellum's updater, with libsodium by Frank Denis",
                                     "Status item: StatusNotifierItem and dbusmenu by KDE and "
                                     "Canonical, Qt by The Qt Company",
                                     "Launch at login: XDG Autostart by freedesktop.org"}));
        QCOMPARE(credits->acknowledgementsButton()->text(), "Acknowledgements");
    }

    void licenceAgreesWithThePage() {
        // The repository's licence, the installed description and the page say the same.
        QFile licence(PELLUM_SOURCE_DIR "/LICENSE");
        QVERIFY(licence.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(licence.readAll()).split('\n');
        QCOMPARE(lines.value(0), "MIT License");
        QCOMPARE(lines.value(2), "Copyright (c) 2026 The Pellum developers");
        Page page;
        // The licence file writes the sign as "(c)", so it is swapped before comparing; the year
        // and the holder must then match exactly.
        QCOMPARE(page.view.copyright()->copyright()->text(),
                 QString(lines.value(2)).replace("(c)", "©"));
        QFile metainfo(PELLUM_SOURCE_DIR "/data/org.pellum.Pellum.metainfo.xml");
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString description = QString::fromUtf8(metainfo.readAll());
        // This is a plain text search, not XML parsing, so the elements must appear in the file
        // exactly as written here, without spaces or line breaks inside.
        QVERIFY(description.contains("<project_license>MIT</project_license>"));
        QVERIFY(description.contains("<developer_name>The Pellum developers</developer_name>"));
    }

    void layout() {
        Page page;
        QVERIFY(page.open());
        QCOMPARE(page.view.size(), QSize(500, 500));
        MakeBackgroundRectangle* card = page.view.identityCard();
        QCOMPARE(card->geometry().topLeft(), QPoint(20, 20));
        // The page's 500 points less 20 on either side leave 460.
        QCOMPARE(card->width(), 460);
        PellumIconView* identity = page.view.pellumIcon();
        QCOMPARE(identity->x(), 15);
        QCOMPARE(identity->icon()->size(), QSize(160, 160));
        // The maker's lines and the credits stand 20 points in from the card's trailing edge,
        // the credits 20 points below the maker's lines.
        QWidget* copyright = page.view.copyright();
        QWidget* credits = page.view.creditsAndAck();
        // QRect::bottom() is one less than the position plus the height, hence the 1. Maker's
        // lines at y 30 and 40 high have their bottom at 69, so the credits must start at 90.
        QCOMPARE(credits->y() - (copyright->geometry().bottom() + 1), 20);
        // 460 - 15 - 20 puts the limit at 425, counted in the card's own coordinates as both views
        // are placed inside it.
        QVERIFY(credits->geometry().right() <= card->width() - 15 - 20);
        QVERIFY(credits->x() > identity->geometry().right());
        // The Updates section's place: empty, 15 points below the card, 20 in from each side.
        QVBoxLayout* slot = page.view.updatesSlot();
        QCOMPARE(slot->count(), 0);
        QCOMPARE(slot->contentsMargins(), QMargins(20, 15, 20, 0));
        // Created without a parent. setUpdatesSection() puts it inside the rectangle it returns,
        // as the last check here confirms, and from then on Qt's parent ownership deletes it.
        auto* section = new QLabel("Updates");
        MakeBackgroundRectangle* updates = page.view.setUpdatesSection(section);
        // A widget added to a visible window is laid out when events are next processed, so the
        // position is polled. A card at y 20 and 300 high has its bottom at 319, which puts the
        // section at 319 + 1 + 35 = 355.
        QTRY_COMPARE(updates->geometry().topLeft(),
                     QPoint(20, card->geometry().bottom() + 1 + 20 + 15));
        QCOMPARE(updates->width(), 460);
        QCOMPARE(section->parentWidget(), updates);
    }

    void acknowledgementsButtonShowsTheSheet() {
        Page page;
        QVERIFY(page.open());
        CreditsAndAckView* credits = page.view.creditsAndAck();
        QVERIFY(!credits->showSheet());
        QTest::mouseClick(credits->acknowledgementsButton(), Qt::LeftButton);
        QVERIFY(credits->showSheet());
        AcknowledgementsView* sheet = credits->sheet();
        QVERIFY(sheet->isVisible());
        // Window modality blocks the page's window while the sheet is up and leaves unrelated
        // windows of the program usable.
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), &page.view);
        // "OK" closes it; the page stays as it was.
        QPointer<AcknowledgementsView> closed = sheet;
        // The raw sheet pointer must not be used after this click. The QPointer turns null when
        // the sheet is deleted, so it can still be asked.
        QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
        QVERIFY(!credits->showSheet());
        // The flag is already false when the click returns, but the deletion may wait for the
        // event loop, so it is polled.
        QTRY_VERIFY(closed.isNull());
        QVERIFY(page.view.isVisible());
        QCOMPARE(page.view.creditsAndAck(), credits);
        QCOMPARE(page.view.pellumIcon()->version()->text(),
                 "Version " PELLUM_TEST_VERSION " (" PELLUM_TEST_BUILD_NUMBER ")");
        // Each showing builds the sheet anew.
        credits->setShowSheet(true);
        // The sheet is opened and closed through the setter this time, so the state must follow it
        // as it follows the two buttons.
        QVERIFY(credits->sheet() != nullptr);
        credits->setShowSheet(false);
        QVERIFY(!credits->showSheet());
    }

    void accessibility() {
        Page page;
        QVERIFY(page.open());
        QLabel* version = page.view.pellumIcon()->version();
        // Qt keeps this interface in its own cache, so the test must not delete it.
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(version);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QCOMPARE(line->text(QAccessible::Name), version->text());
        QPushButton* button = page.view.creditsAndAck()->acknowledgementsButton();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), "Acknowledgements");
        // Tab goes from the version line to the button; the button's action shows the sheet.
        version->setFocus(Qt::TabFocusReason);
        QTest::keyClick(version, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Qt's press action on a push button is an animated click that ends after doAction() has
        // returned, so the effect is waited for.
        QTRY_VERIFY(page.view.creditsAndAck()->showSheet());
        AcknowledgementsView* sheet = page.view.creditsAndAck()->sheet();
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(sheet->okButton());
        QCOMPARE(ok->role(), QAccessible::Button);
        QCOMPARE(ok->text(QAccessible::Name), "OK");
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!page.view.creditsAndAck()->showSheet());
    }

    void snapshots() {
        for (const bool dark : {false, true}) {
            // Chosen before the page is built, so the page is created in the appearance it is
            // drawn in.
            setDarkAppearance(dark);
            Page page;
            QVERIFY(page.open());
            fixVersionLines(page.view);
            const QImage image = render(page.view);
            // The 500 point page comes out as 1000 pixels, so the reference images must be stored
            // at twice the page's size.
            QCOMPARE(image.size(), QSize(1000, 1000));
            PELLUM_VERIFY_REFERENCE(image, dark ? "about-dark" : "about-light");
        }
        // The appearance outlasts the pages made here, so light is put back at the end.
        setDarkAppearance(false);
    }
};

// Supplies main(), which creates the application object and runs the private slots as tests. The
// include below is needed because a class with Q_OBJECT is declared in a source file, so its
// generated code has to be compiled here.
QTEST_MAIN(TestSettingsAbout)
#include "tst_settingsabout.moc"
