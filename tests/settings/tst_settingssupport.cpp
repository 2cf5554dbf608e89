/*
 * Checks the Support page's wording with and without a translator, the layout of its two cards,
 * what its links do on mouse, key and assistive press, and its pictures. The nested Page pairs a
 * view with the opener it was given, so a test presses a link on the view and then reads the
 * opener's list of opened addresses. Translators are installed only while a view is being built,
 * because that is when the view takes its texts. Tests that depend on keyboard focus call
 * Page::open() first and stop there if the window does not become active.
 */
#include "ContactUsView.h"
#include "FakeUrlOpener.h"
#include "LinkLabelView.h"
#include "NoteOnHealthView.h"
#include "ReferenceImage.h"
#include "SettingsSupportView.h"
#include "SettingsTestSupport.h"
#include "SymbolCatalogue.h"
#include "SystemColors.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <functional>

using namespace SettingsTestSupport;

namespace {

// noteIsOneRun compares the whole note with these two constants, so they must match the page
// letter for letter.
const QString TEXT1 =
    "The data, explanation text and recommendations shown in BATTERY HEALTH section are based";
const QString TEXT3 = "on information exisiting in Apple Inc. official website.\n\nYou can find "
                      "more details in the Frequently Asked Questions section in our web page.";

// Marks every text it is asked for, so that a test sees which ones go through the lookup.
class MarkingTranslator final : public QTranslator {
public:
    // The context in brackets shows which class asked: a text looked up by ContactUsView comes
    // back as "[ContactUsView] ...". A text that bypasses the lookup keeps its plain form.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator() returns
    // false for an empty one, which would fail the QVERIFY around the install.
    bool isEmpty() const override { return false; }
};

// Every text twice over: a translation that takes at least one more line in any font.
class DoublingTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return text + QLatin1Char(' ') + text;
    }
    // Needed for the same reason as in MarkingTranslator: an empty translator is refused.
    bool isEmpty() const override { return false; }
};

// An underlined stretch and the index of its first character, counted over the whole document and
// not within its block.
struct Underlined {
    QString text;
    int position;
};

// Walks every block and, inside it, every fragment, which is a stretch of text with one character
// format. An underlined word that was split over two formats would therefore come back as two
// runs.
QList<Underlined> underlinedRuns(const QTextDocument& document) {
    QList<Underlined> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontUnderline()) {
                runs.append({it.fragment().text(), it.fragment().position()});
            }
        }
    }
    return runs;
}

} // namespace

// The Support page: the note as one run of text, the two links handing their addresses to a fake
// opener, and what keyboard and assistive-technology users reach.
class TestSettingsSupport : public QObject {
    Q_OBJECT

    struct Page {
        // Declared before the view, which is constructed with it; members are destroyed in reverse
        // order, so the opener outlives the view.
        FakeUrlOpener opener;
        SettingsSupportView view{opener};
        LinkLabelView* faq() const { return view.noteOnHealth()->faqLink(); }
        LinkLabelView* mail() const { return view.contactUs()->mailLink(); }
        // Returns false if the window has not become active within QTest's default timeout, so
        // callers wrap it in QVERIFY. Key presses and focus checks need an active window.
        bool open() {
            view.show();
            view.activateWindow();
            return QTest::qWaitForWindowActive(&view);
        }
    };

private Q_SLOTS:
    void noteIsOneRun() {
        Page page;
        QTextDocument document;
        // The label's text is parsed as HTML again, so the checks see the characters and formats a
        // reader gets and not the markup.
        document.setHtml(page.view.noteOnHealth()->note()->text());
        const QString plain = document.toPlainText();
        QCOMPARE(plain, TEXT1 + " entirely " + TEXT3);
        // The underlined word alone, one plain space on each side; the sentences a blank line
        // apart.
        const QList<Underlined> runs = underlinedRuns(document);
        // Has to pass before runs[0] is read: QCOMPARE leaves the test on failure, so an empty
        // list is never indexed.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].text, "entirely");
        // Document positions index the plain text directly. TEXT1 is 88 characters long, so the
        // word starts at 89 and characters 87 and 88 are the "d" of "based" and one space. A
        // second space would give two spaces here.
        QCOMPARE(plain.mid(runs[0].position - 2, 2), "d ");
        // "entirely" has 8 letters, so with the word at 89 this reads characters 97 and 98: one
        // space and the "o" of "on".
        QCOMPARE(plain.mid(runs[0].position + 8, 2), " o");
        QVERIFY(plain.contains("official website.\n\nYou can find"));
        QCOMPARE(page.view.contactUs()->text()->text(),
                 "Do you have any problem or question? Send us an email.");
    }

    void textsGoThroughTheLookup() {
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        FakeUrlOpener opener;
        SettingsSupportView view{opener};
        // The view already holds its texts at this point. Taking the translator out now keeps it
        // away from later lookups and from the tests that follow.
        QCoreApplication::removeTranslator(&marking);
        QTextDocument document;
        document.setHtml(view.noteOnHealth()->note()->text());
        // text1 and text3 are translated, the underlined word is not.
        QCOMPARE(document.toPlainText(),
                 "[NoteOnHealthView] " + TEXT1 + " entirely [NoteOnHealthView] " + TEXT3);
        QCOMPARE(view.contactUs()->text()->text(),
                 "[ContactUsView] Do you have any problem or question? Send us an email.");
    }

    void noteIsNeverCut() {
        Page page;
        QVERIFY(page.open());
        QLabel* note = page.view.noteOnHealth()->note();
        QVERIFY(note->wordWrap());
        // The card is 460 wide with 15 of padding on both sides, which leaves 430 for the note.
        QCOMPARE(note->width(), 460 - 2 * 15);
        // heightForWidth() gives the height the wrapped text needs at the present width; a smaller
        // label would cut its last lines. The real height is printed on failure.
        QVERIFY2(note->height() >= note->heightForWidth(note->width()),
                 qPrintable(QString::number(note->height())));
        QVERIFY(page.faq()->geometry().top() >= note->geometry().bottom());
        // A longer translation grows the card instead of being cut.
        DoublingTranslator doubling;
        QVERIFY(QCoreApplication::installTranslator(&doubling));
        FakeUrlOpener opener;
        SettingsSupportView longer{opener};
        QCoreApplication::removeTranslator(&doubling);
        longer.show();
        // The layout settles through the event loop after show(), so the height is polled. The
        // note from the first page stays open with its plain text as the measure.
        QTRY_VERIFY(longer.noteOnHealth()->note()->height() > note->height());
        QLabel* longNote = longer.noteOnHealth()->note();
        QVERIFY(longNote->height() >= longNote->heightForWidth(longNote->width()));
        QVERIFY(longer.noteOnHealth()->faqLink()->geometry().top() >=
                longNote->geometry().bottom());
    }

    void layout() {
        Page page;
        QVERIFY(page.open());
        QCOMPARE(page.view.size(), QSize(500, 500));
        QWidget* note = page.view.noteOnHealth();
        QWidget* contact = page.view.contactUs();
        QCOMPARE(note->geometry().topLeft(), QPoint(20, 20));
        QCOMPARE(note->width(), 460);
        // bottom() is the last row inside the card, so adding 1 gives the first row below it, and
        // 35 is the gap. A note 200 high at y 20 ends at row 219 and puts the contact card at 255.
        QCOMPARE(contact->y(), note->geometry().bottom() + 1 + 35);
        QCOMPARE(contact->width(), 460);
        // Both links sit at the leading edge of their cards' content.
        QCOMPARE(page.faq()->x(), 15);
        QCOMPARE(page.mail()->x(), 15);
    }

    // The mail column picks which of the page's two links the row tests; the other columns hold
    // what that link must show and open.
    void links_data() {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("FAQ") << false << "link"
                             << "Pellum FAQ" << QUrl(PELLUM_TEST_FAQ_URL);
        QTest::newRow("mail") << true << "envelope"
                              << "Send Mail" << QUrl("mailto:" PELLUM_TEST_SUPPORT_EMAIL);
    }

    void links() {
        QFETCH(bool, mail);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        QFETCH(QUrl, url);
        Page page;
        QVERIFY(page.open());
        LinkLabelView* link = mail ? page.mail() : page.faq();
        QCOMPARE(link->text(), text);
        QCOMPARE(link->symbol(), symbol);
        // The symbol name must also exist in the shared catalogue; matching the table alone would
        // not show that there is a symbol to draw.
        QVERIFY(SymbolCatalogue::shared().contains(symbol));
        QCOMPARE(link->url(), url);
        QVERIFY(link->font().underline());
        QCOMPARE(link->font().pixelSize(), 12);
        QCOMPARE(link->color(), SystemColors::color(SystemColor::blue));
        // A click, Return and Space each hand the address over once; nothing else opens.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        // Comparing the whole list, and not just its last entry, also catches an address opened
        // twice.
        QCOMPARE(page.opener.opened, QList<QUrl>{url});
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        // The list is not cleared in between, so it holds the click, Return and Space in turn.
        QCOMPARE(page.opener.opened, (QList<QUrl>{url, url, url}));
        // A desktop without a browser or mail program changes nothing on the page.
        page.opener.result = false;
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        // The failing opener is still asked, which takes the count from 3 to 4; the link does not
        // give up beforehand.
        QCOMPARE(page.opener.opened.size(), 4);
        QVERIFY(link->isVisible());
    }

    void accessibility() {
        Page page;
        QVERIFY(page.open());
        const QList<std::pair<LinkLabelView*, QUrl>> links{
            {page.faq(), QUrl(PELLUM_TEST_FAQ_URL)},
            {page.mail(), QUrl("mailto:" PELLUM_TEST_SUPPORT_EMAIL)}};
        for (const auto& [link, url] : links) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
            // The interface may be null, so this check has to come before the calls through it.
            QVERIFY(accessible && accessible->isValid());
            QCOMPARE(accessible->role(), QAccessible::Link);
            QCOMPARE(accessible->text(QAccessible::Name), link->text());
            QCOMPARE(accessible->text(QAccessible::Description), url.toDisplayString());
            QVERIFY(accessible->state().focusable);
            QAccessibleActionInterface* actions = accessible->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // Both links share one opener. Without clearing it, the second pass would still find
            // the FAQ address in front of the mail one.
            page.opener.opened.clear();
            actions->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(page.opener.opened, QList<QUrl>{url});
        }
        // Tab reaches the FAQ link, then the mail link.
        page.view.setFocus();
        QWidget* reached[2] = {};
        // Taken by reference so that each pass writes into the array.
        for (QWidget*& widget : reached) {
            // The key goes to whichever widget has the focus, so the second Tab starts from where
            // the first one landed. The page itself gets the key if nothing is focused.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &page.view,
                            Qt::Key_Tab);
            widget = QApplication::focusWidget();
        }
        QCOMPARE(reached[0], page.faq());
        QCOMPARE(reached[1], page.mail());
    }

    void snapshots() {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            Page page;
            QVERIFY(page.open());
            const QImage image = render(page.view);
            // The page is 500 by 500 and is rendered at twice the size.
            QCOMPARE(image.size(), QSize(1000, 1000));
            PELLUM_VERIFY_REFERENCE(image, dark ? "support-dark" : "support-light");
        }
        // The loop ends on dark, and the appearance would otherwise carry over past this test.
        setDarkAppearance(false);
    }
};

QTEST_MAIN(TestSettingsSupport)
#include "tst_settingssupport.moc"
