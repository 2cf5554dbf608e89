/*
 * Exercises the acknowledgements sheet over two kinds of source: the embedded notices, for layout,
 * licence texts and pictures, and folders that a test fills itself, for missing files, links and
 * reloading. The notices keep one order throughout, so an index into NOTICES also picks the
 * heading and the text view. A file that can't be read comes back from readFile as empty text, so
 * the tests that compare with files also check that there is text at all. Links go to one fake
 * opener that the tests share.
 */
#include "AcknowledgementsView.h"
#include "CreditsAndAckView.h"
#include "FakeUrlOpener.h"
#include "NoticeTextView.h"
#include "ProminentButton.h"
#include "ReferenceImage.h"
#include "SettingsTestSupport.h"
#include "SystemColors.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace SettingsTestSupport;

namespace {

// File names without their ".txt", in the order in which the sheet shows them. The tests use the
// same index for headings and notices, so reordering this list breaks them.
const QStringList NOTICES{"status-item", "launch-at-login", "software-updates"};

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opening for writing truncates an existing file, which lets a test replace a notice. The file is
// closed on return, so a sheet made afterwards reads the whole text.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A folder of notices of the test's own, under the test's private folder.
struct NoticeFolder {
    // The X's are replaced to give a unique name, so each NoticeFolder starts empty, and the
    // folder is removed together with the object.
    QTemporaryDir dir{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + "/notices-XXXXXX"};
    QString path() const { return dir.path(); }
    bool write(const QString& name, const QString& text) const {
        return writeFile(dir.filePath(name + ".txt"), text);
    }
};

} // namespace

// The acknowledgements sheet: its shape, its three headings and notices, notices that are
// missing or carry Markdown, closing it, and the licence texts the embedded notices carry.
class TestAcknowledgements : public QObject {
    Q_OBJECT

    FakeUrlOpener opener_;

    static QString plainText(NoticeTextView* notice) { return notice->document()->toPlainText(); }

private Q_SLOTS:
    void shape() {
        QWidget window;
        window.resize(701, 500);
        window.show();
        AcknowledgementsView sheet(opener_, AcknowledgementsView::embeddedNotices(), &window);
        sheet.open();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QVERIFY(sheet.isModal());
        QCOMPARE(sheet.windowModality(), Qt::WindowModal);
        QCOMPARE(sheet.size(), QSize(600, 400));
        // Not resizable.
        QCOMPARE(sheet.minimumSize(), QSize(600, 400));
        QCOMPARE(sheet.maximumSize(), QSize(600, 400));
        QCOMPARE(sheet.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(sheet.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(sheet.scrollArea()->verticalScrollBar()->isVisible());
        // A range above 0 means that the notices are taller than the view, so the bar really
        // scrolls.
        QVERIFY(sheet.scrollArea()->verticalScrollBar()->maximum() > 0);
        QStringList headings;
        for (QLabel* heading : sheet.headings()) {
            QCOMPARE(heading->font().pixelSize(), 24);
            QCOMPARE(heading->font().weight(), QFont::Bold);
            QCOMPARE(heading->palette().color(QPalette::WindowText),
                     SystemColors::color(SystemColor::blue));
            headings.append(heading->text());
        }
        QCOMPARE(headings, (QStringList{"StatusNotifierItem and Qt", "XDG Autostart",
                                        "Pellum Updater and libsodium"}));
        // Each notice under its heading, in the order of the headings, then OK.
        const QList<NoticeTextView*> notices = sheet.notices();
        QCOMPARE(notices.size(), 3);
        // Bottom edge of the notice before: each heading has to start at or below it, and the OK
        // button below the last one.
        int bottom = 0;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(sheet.headings()[i]->y() >= bottom);
            QVERIFY(notices[i]->y() > sheet.headings()[i]->y());
            QCOMPARE(notices[i]->document()->defaultFont().pixelSize(), 12);
            bottom = notices[i]->geometry().bottom();
        }
        QVERIFY(sheet.okButton()->y() > bottom);
        QCOMPARE(sheet.okButton()->text(), "OK");
        QCOMPARE(sheet.okButton()->size(), QSize(112, 29));
        QCOMPARE(sheet.headings()[0]->x(), 20);
        QCOMPARE(sheet.headings()[0]->y(), 20);
    }

    void embeddedNoticesShow() {
        AcknowledgementsView sheet(opener_, AcknowledgementsView::embeddedNotices());
        const QString folder = PELLUM_SOURCE_DIR "/src/settings/acknowledgements/";
        QCOMPARE(sheet.statusItemAccessNotice(), readFile(folder + "status-item.txt"));
        QCOMPARE(sheet.loginItemNotice(), readFile(folder + "launch-at-login.txt"));
        QCOMPARE(sheet.updateFrameworkNotice(), readFile(folder + "software-updates.txt"));
        // Without this, a source file that can't be read and an empty notice would compare equal
        // above.
        for (NoticeTextView* notice : sheet.notices()) {
            QVERIFY(!plainText(notice).isEmpty());
        }
    }

    // Six rows: each of the three notices once without its file and once with something unreadable
    // in its place.
    void missingNotice_data() {
        QTest::addColumn<int>("broken");
        QTest::addColumn<bool>("unreadable");
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s missing", qPrintable(NOTICES[i])) << i << false;
            QTest::addRow("%s unreadable", qPrintable(NOTICES[i])) << i << true;
        }
    }

    // Only the broken notice may turn out empty. Its heading stays, and the two others keep their
    // text in their own places, so a failure can't shift them.
    void missingNotice() {
        QFETCH(int, broken);
        QFETCH(bool, unreadable);
        NoticeFolder folder;
        for (int i = 0; i < 3; ++i) {
            if (i != broken) {
                QVERIFY(folder.write(NOTICES[i], "Notice of " + NOTICES[i]));
            } else if (unreadable) {
                // A folder where the file should be: it exists but cannot be read as text.
                QVERIFY(QDir(folder.path()).mkdir(NOTICES[i] + ".txt"));
            }
        }
        AcknowledgementsView sheet(opener_, folder.path());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // The sheet's order: status item, launch at login, updates.
        const QStringList shown{sheet.statusItemAccessNotice(), sheet.loginItemNotice(),
                                sheet.updateFrameworkNotice()};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(sheet.headings()[i]->isVisible());
            QVERIFY(!sheet.headings()[i]->text().isEmpty());
            const QString expected = i == broken ? QString() : "Notice of " + NOTICES[i];
            QCOMPARE(shown[i], expected);
            QCOMPARE(plainText(sheet.notices()[i]), expected);
        }
    }

    void markdownLink() {
        // Only one of the three files is written. The other notices stay empty, and this one is
        // still at index 1.
        NoticeFolder folder;
        QVERIFY(folder.write("launch-at-login",
                             "Read **the guide** [on the web](https://example.org/autostart)."));
        AcknowledgementsView sheet(opener_, folder.path());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        NoticeTextView* notice = sheet.notices()[1];
        QCOMPARE(plainText(notice), "Read the guide on the web.");
        // The emphasis is bold and the link a link, to its address.
        QTextBlock block = notice->document()->begin();
        QString bold;
        QString anchor;
        int anchorPosition = -1;
        // A fragment is a run of text with one format. The pieces are joined, as a phrase may be
        // split over more than one fragment.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.fontWeight() == QFont::Bold) {
                bold += it.fragment().text();
            }
            if (format.isAnchor()) {
                QCOMPARE(format.anchorHref(), "https://example.org/autostart");
                QCOMPARE(format.foreground().color(), SystemColors::color(SystemColor::blue));
                QVERIFY(format.fontUnderline());
                anchor += it.fragment().text();
                anchorPosition = it.fragment().position();
            }
        }
        QCOMPARE(bold, "the guide");
        QCOMPARE(anchor, "on the web");
        // A click on it hands the address to the desktop.
        opener_.opened.clear();
        QTextCursor cursor(notice->document());
        // Two characters into "on the web", so that the click lands inside the link and not on its
        // edge.
        cursor.setPosition(anchorPosition + 2);
        const QPoint point = notice->cursorRect(cursor).center();
        // Sent to the viewport because cursorRect gives viewport coordinates and a scroll area
        // takes its mouse events there.
        QTest::mouseClick(notice->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(opener_.opened, QList<QUrl>{QUrl("https://example.org/autostart")});
        // So does Return on it, reached with Tab.
        sheet.activateWindow();
        // Keyboard focus takes effect only in the active window, so this has to come before
        // setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        notice->setFocus(Qt::TabFocusReason);
        // Reaching the link shows either as a selection or as a cursor whose format is the link's;
        // Return is pressed only after that.
        QTRY_VERIFY(notice->textCursor().charFormat().isAnchor() ||
                    notice->textCursor().hasSelection());
        QTest::keyClick(notice->viewport(), Qt::Key_Return);
        // The click's address and the one from Return.
        QCOMPARE(opener_.opened.size(), 2);
        QCOMPARE(opener_.opened.last(), QUrl("https://example.org/autostart"));
    }

    void loadedEachTimeItShows() {
        NoticeFolder folder;
        for (const QString& name : NOTICES) {
            QVERIFY(folder.write(name, "First " + name));
        }
        QWidget page;
        CreditsAndAckView credits(opener_, folder.path(), &page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        credits.setShowSheet(true);
        // Guarded, so that it turns null when the sheet is deleted and the test can watch for
        // that.
        QPointer<AcknowledgementsView> first = credits.sheet();
        QCOMPARE(first->loginItemNotice(), "First launch-at-login");
        QTest::keyClick(first, Qt::Key_Escape);
        QVERIFY(!credits.showSheet());
        QTRY_VERIFY(first.isNull()); // the texts went with it
        // Rewritten only after the first sheet is gone, so "Second" can come only from a fresh
        // load.
        QVERIFY(folder.write("launch-at-login", "Second"));
        credits.setShowSheet(true);
        QCOMPARE(credits.sheet()->loginItemNotice(), "Second");
        QCOMPARE(plainText(credits.sheet()->notices()[1]), "Second");
    }

    // Each row names the notice that has to carry a licence and gives the licence's text. An
    // unreadable file yields an empty text here, which the test itself reports.
    void licencesAreCarried_data() {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("licence");
        // The licences as the npm packages give them, copied into assets/ with the files.
        const QString assets = PELLUM_SOURCE_DIR "/assets/";
        QTest::newRow("Tabler Icons") << "status-item" << readFile(assets + "tabler-icons/LICENSE");
        QTest::newRow("Bootstrap Icons")
            << "status-item" << readFile(assets + "bootstrap-icons/LICENSE");
        QTest::newRow("Nunito Sans")
            << "status-item" << readFile(assets + "nunito-sans/LICENSE_FONT");
        // Debian and systems based on it keep the common licences in this folder; elsewhere this
        // row and the next fail on the length check.
        QTest::newRow("Qt: LGPL 3")
            << "status-item" << readFile("/usr/share/common-licenses/LGPL-3");
        QTest::newRow("Qt: GPL 3") << "status-item" << readFile("/usr/share/common-licenses/GPL-3");
        // The one licence written out here instead of being read from a file.
        QTest::newRow("libsodium: ISC")
            << "software-updates"
            << "Copyright (c) 2013-2017 Frank Denis <j at pureftpd dot org>\n\n"
               "Permission to use, copy, modify, and/or distribute this software for any\n"
               "purpose with or without fee is hereby granted, provided that the above\n"
               "copyright notice and this permission notice appear in all copies.\n\n"
               "THE SOFTWARE IS PROVIDED \"AS IS\" AND ISC DISCLAIMS ALL WARRANTIES WITH REGARD\n"
               "TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND\n"
               "FITNESS. IN NO EVENT SHALL ISC BE LIABLE FOR ANY SPECIAL, DIRECT, INDIRECT,\n"
               "OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS OF USE,\n"
               "DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER\n"
               "TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE\n"
               "OF THIS SOFTWARE.";
    }

    void licencesAreCarried() {
        QFETCH(QString, notice);
        QFETCH(QString, licence);
        // Every text contains the empty string, so without this check a licence file that can't be
        // read would pass unnoticed.
        QVERIFY2(licence.size() > 500, "the licence text to compare with is missing");
        const QString embedded =
            AcknowledgementsView::loadNoticeText(AcknowledgementsView::embeddedNotices(), notice);
        // Word for word in the resource, line for line and indentation kept where the sheet
        // shows it: Markdown changes nothing in a licence.
        QVERIFY(embedded.contains(licence.trimmed()));
        NoticeTextView shown(embedded, opener_);
        QVERIFY(shown.document()->toPlainText().contains(licence.trimmed()));
    }

    void licencesWrapInTheSheet() {
        AcknowledgementsView sheet(opener_, AcknowledgementsView::embeddedNotices());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        for (NoticeTextView* notice : sheet.notices()) {
            // Nothing wider than the notice, and the notice as high as its text.
            QTextDocument* document = notice->document();
            // A block marked as non-breakable would keep a long line whole and let it run past the
            // notice's edge.
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                QVERIFY(!block.blockFormat().nonBreakableLines());
            }
            QVERIFY2(document->documentLayout()->documentSize().width() <= notice->width(),
                     qPrintable(notice->accessibleName()));
            // A notice lower than its document would cut off the end of the text.
            QVERIFY(notice->height() >= document->size().height());
            // right() is the last column inside the notice, so it has to be strictly less than the
            // viewport's width for the notice to fit beside the scroll bar.
            QVERIFY(notice->geometry().right() < sheet.scrollArea()->viewport()->width());
        }
    }

    void snapshots() {
        for (const bool dark : {false, true}) {
            // The palette belongs to the whole application, so it is set before the sheet is made
            // and put back to light after the loop for the tests that follow.
            setDarkAppearance(dark);
            AcknowledgementsView sheet(opener_, AcknowledgementsView::embeddedNotices());
            sheet.show();
            QVERIFY(QTest::qWaitForWindowExposed(&sheet));
            // Part of the picture's name: two themes at three scroll positions make six
            // references, such as "acknowledgements-middle-dark".
            const QString theme = dark ? "dark" : "light";
            PELLUM_VERIFY_REFERENCE(render(sheet), "acknowledgements-" + theme);
            // Further down: the end of the first notice and the two others, and OK.
            QScrollBar* bar = sheet.scrollArea()->verticalScrollBar();
            // Stops 200 pixels above the second heading, which leaves the end of the first notice
            // in view. The scroll bar limits the value to its range.
            bar->setValue(sheet.headings()[1]->y() - 200);
            PELLUM_VERIFY_REFERENCE(render(sheet), "acknowledgements-middle-" + theme);
            bar->setValue(bar->maximum());
            PELLUM_VERIFY_REFERENCE(render(sheet), "acknowledgements-end-" + theme);
        }
        setDarkAppearance(false);
    }
};

QTEST_MAIN(TestAcknowledgements)
#include "tst_acknowledgements.moc"
