/*
 * Works the settings window as a user would, with pointer, clicks and keys, and checks that menu,
 * page area and AppStatus agree. A tap on an entry changes the selected item in the status, and
 * the content view shows the page for that item; a change made straight in the status takes the
 * same path. Highlight state belongs to the menu and is read per entry, so a hover can be seen
 * without any change in the status. Quit is the exception: its tap opens a question, and only Yes
 * there emits quitRequested.
 */
#include "MoreInfoPopover.h"
#include "NamedColors.h"
#include "ProminentButton.h"
#include "QuitPopoverView.h"
#include "SettingsAboutView.h"
#include "SettingsContentView.h"
#include "SettingsGeneralView.h"
#include "SettingsMBIMainView.h"
#include "SettingsMenuItemView.h"
#include "SettingsMenuView.h"
#include "SettingsSupportView.h"
#include "SettingsTestSupport.h"
#include "SystemColors.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace SettingsTestSupport;
using B = SettingsMenuButton;
using S = ButtonState;

// Lets hover_data() use the optional state as a test column. The macro has to stand at global
// scope.
Q_DECLARE_METATYPE(std::optional<ButtonState>)

// The settings window's content in an active window: the menu's entries, highlight, hover and
// taps, the page area, and the quit question.
class TestSettingsView : public QObject {
    Q_OBJECT

    static SettingsMenuItemView* item(Fixture& f, B button) { return f.view->menu()->item(button); }
    static std::optional<S> state(Fixture& f, B button) { return f.view->menu()->state(button); }
    // The move is sent to the window at the entry's centre, translated into window coordinates, so
    // the pointer also leaves whichever entry it was over before.
    static void hover(Fixture& f, B button) {
        SettingsMenuItemView* entry = item(f, button);
        QTest::mouseMove(f.view.get(), entry->mapTo(f.view.get(), entry->rect().center()));
    }
    // A point of the menu column below every entry.
    static void hoverNothing(Fixture& f) { QTest::mouseMove(f.view.get(), QPoint(100, 450)); }
    static void tap(Fixture& f, B button) { QTest::mouseClick(item(f, button), Qt::LeftButton); }
    // Null when the selected item has no page, as with Quit, so tests check it before they use it.
    static QWidget* page(Fixture& f) { return f.view->content()->page(); }

private Q_SLOTS:
    void layout() {
        Fixture f;
        QVERIFY(f.open());
        // 200 for the menu, 1 between the two, and 500 for the page area, which is why the content
        // starts at x 201.
        QCOMPARE(f.view->size(), QSize(701, 500));
        QCOMPARE(f.view->menu()->geometry(), QRect(0, 0, 200, 500));
        QCOMPARE(f.view->content()->geometry(), QRect(201, 0, 500, 500));
        // Entries from the top, 10 apart inside 10 of padding; Quit below the line.
        int y = 10;
        for (const B button : {B::general, B::battery, B::icon, B::support, B::about}) {
            const QRect entry = item(f, button)->geometry();
            QCOMPARE(entry.left(), 10);
            QCOMPARE(entry.width(), 180);
            QCOMPARE(entry.top(), y);
            // The top that the next entry must have: one 30 high at y 10 ends at row 39, so the
            // next starts at 39 + 1 + 10 = 50.
            y = entry.bottom() + 1 + 10;
        }
        // After the loop y is where a sixth entry at the same spacing would start. Quit has to lie
        // further down, which leaves room for the line.
        QVERIFY(item(f, B::quit)->geometry().top() > y);
        QVERIFY(item(f, B::quit)->geometry().bottom() < 300); // pushed up by the spacer
        for (const B button : {B::general, B::battery, B::icon, B::support, B::about, B::quit}) {
            SettingsMenuItemView* entry = item(f, button);
            QCOMPARE(entry->tileRect().size(), QSizeF(28, 28));
            QCOMPARE(entry->tileRect().left(), 5.0);
            // The tile is centred vertically whatever the height of the entry, so the test needs
            // no fixed entry height.
            QCOMPARE(entry->tileRect().center().y(), entry->height() / 2.0);
            // Every label is compared with General's, so the labels form one column however wide
            // the symbols are.
            QCOMPARE(entry->labelX(), item(f, B::general)->labelX());
            QCOMPARE(entry->font().pixelSize(), 13);
        }
    }

    void entries_data() {
        QTest::addColumn<B>("button");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("custom");
        // Names the appearance explicitly, so the table can be filled without switching the
        // application between light and dark.
        const auto system = [](SystemColor color, Appearance appearance) {
            return SystemColors::color(color, appearance);
        };
        QTest::newRow("general") << B::general << "gearshape.fill"
                                 << system(SystemColor::orange, Appearance::light)
                                 << system(SystemColor::orange, Appearance::dark) << "General"
                                 << false;
        QTest::newRow("battery") << B::battery << "battery.100percent.bolt"
                                 << system(SystemColor::green, Appearance::light)
                                 << system(SystemColor::green, Appearance::dark) << "Battery"
                                 << false;
        QTest::newRow("icon") << B::icon << "battery.75"
                              << system(SystemColor::blue, Appearance::light)
                              << system(SystemColor::blue, Appearance::dark) << "Menu bar icon"
                              << false;
        // Support takes its colour from NamedColors; the other five entries take theirs from
        // SystemColors.
        QTest::newRow("support") << B::support << "questionmark.circle.fill"
                                 << *NamedColors::color(u"greenIcon", Appearance::light)
                                 << *NamedColors::color(u"greenIcon", Appearance::dark) << "Support"
                                 << false;
        QTest::newRow("about") << B::about << "info.circle.fill"
                               << system(SystemColor::brown, Appearance::light)
                               << system(SystemColor::brown, Appearance::dark) << "About" << false;
        // The one row with custom set: a tap on Quit runs its own action instead of selecting a
        // page.
        QTest::newRow("quit") << B::quit << "xmark.circle"
                              << system(SystemColor::red, Appearance::light)
                              << system(SystemColor::red, Appearance::dark) << "Quit Pellum"
                              << true;
    }

    void entries() {
        QFETCH(B, button);
        Fixture f;
        SettingsMenuItemView* entry = item(f, button);
        QCOMPARE(entry->button(), button);
        // QTEST compares with the named column of the current row, so the expected value needs no
        // QFETCH.
        QTEST(*entry->image(), "symbol");
        QTEST(entry->text(), "label");
        QTEST(entry->hasCustomOnTap(), "custom");
        // The same entry is asked for its colour before and after the switch, so a colour fixed
        // when the entry was built would fail one of the two checks.
        setDarkAppearance(false);
        QTEST(entry->color(), "light");
        setDarkAppearance(true);
        QTEST(entry->color(), "dark");
        setDarkAppearance(false);
    }

    // Guards entries(): if a colour were the same in both appearances, its light and dark checks
    // could pass on an entry that ignores the switch.
    void systemColoursDifferPerAppearance() {
        for (const SystemColor color : {SystemColor::blue, SystemColor::brown, SystemColor::green,
                                        SystemColor::orange, SystemColor::red}) {
            QVERIFY(SystemColors::color(color, Appearance::light) !=
                    SystemColors::color(color, Appearance::dark));
        }
    }

    void firstOpeningShowsTheMenuBarIconPage() {
        Fixture f;
        QVERIFY(f.open());
        // Nothing is selected beforehand, so this is the status's own starting value. Other tests
        // in this class rely on it as well.
        QCOMPARE(state(f, B::icon), S::selected);
        for (const B button : {B::general, B::battery, B::support, B::about, B::quit}) {
            QCOMPARE(state(f, button), S::none);
            QCOMPARE(item(f, button)->highlightOpacity(), 0.0);
        }
        QCOMPARE(item(f, B::icon)->highlightOpacity(), 1.0);
        QVERIFY(qobject_cast<SettingsMBIMainView*>(page(f)));
    }

    // Hovered and selected entries look the same; only idle ones hide the highlight.
    void hover_data() {
        QTest::addColumn<B>("button");
        QTest::addColumn<std::optional<S>>("inside");
        QTest::addColumn<std::optional<S>>("outside");
        // The icon page is selected from the start, and selected wins over hovered: the state is
        // the same with the pointer on the entry and away from it.
        QTest::newRow("the selected entry stays selected")
            << B::icon << std::optional(S::selected) << std::optional(S::selected);
        QTest::newRow("another entry while hovered")
            << B::general << std::optional(S::hovered) << std::optional(S::none);
        QTest::newRow("about") << B::about << std::optional(S::hovered) << std::optional(S::none);
        QTest::newRow("quit") << B::quit << std::optional(S::hovered) << std::optional(S::none);
    }

    void hover() {
        QFETCH(B, button);
        Fixture f;
        QVERIFY(f.open());
        hover(f, button);
        QTEST(state(f, button), "inside");
        // Read straight after the move without waiting, so the highlight has to be at full
        // strength at once.
        QCOMPARE(item(f, button)->highlightOpacity(), 1.0);
        // The hovered entry does not take the highlight away from the selected one; both show it
        // at the same time.
        QCOMPARE(state(f, B::icon), S::selected);
        // The point is at y 450, while layout() checks that the entries end above 300, so the
        // pointer is still in the menu but over no entry.
        hoverNothing(f);
        QTEST(state(f, button), "outside");
        QCOMPARE(state(f, B::icon), S::selected);
        // Hovering leaves the selected item alone; only a tap or a key press changes it.
        QCOMPARE(f.status.settingsItemSelected(), B::icon);
    }

    void tapSelectsThePage_data() {
        QTest::addColumn<B>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("general") << B::general << "SettingsGeneralView";
        QTest::newRow("battery") << B::battery << "SettingsBatteryView";
        QTest::newRow("icon") << B::icon << "SettingsMBIMainView";
        QTest::newRow("support") << B::support << "SettingsSupportView";
        QTest::newRow("about") << B::about << "SettingsAboutView";
    }

    void tapSelectsThePage() {
        QFETCH(B, button);
        Fixture f;
        QVERIFY(f.open());
        hover(f, B::about); // a hover elsewhere is cleared by the tap too
        // On the icon row the entry is already selected, and the tap must still clear the hover on
        // About. On the about row the hovered entry itself turns into the selected one.
        tap(f, button);
        QCOMPARE(f.status.settingsItemSelected(), button);
        for (const B other : {B::general, B::battery, B::icon, B::support, B::about, B::quit}) {
            if (other == button) {
                continue;
            }
            QCOMPARE(state(f, other), S::none);
            QCOMPARE(item(f, other)->highlightOpacity(), 0.0);
        }
        QCOMPARE(state(f, button), S::selected);
        QVERIFY(page(f));
        // Comparing class names lets the table hold plain strings in place of one typed cast per
        // page.
        QTEST(QString::fromLatin1(page(f)->metaObject()->className()), "page");
        QCOMPARE(page(f)->size(), QSize(500, 500));
        QCOMPARE(f.view->size(), QSize(701, 500));
    }

    void tappingTheSelectedEntryChangesNothing() {
        Fixture f;
        QVERIFY(f.open());
        QSignalSpy changed(&f.status, &AppStatus::settingsItemSelectedChanged);
        // Comparing the pointer afterwards shows that the page object was kept, not replaced by a
        // new one of the same class, which would lose what the user had entered or scrolled to.
        QWidget* before = page(f);
        tap(f, B::icon);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(page(f), before);
    }

    void pageAreaFollowsTheStatusAtOnce() {
        Fixture f;
        QVERIFY(f.open());
        // The status is changed directly, without a tap, and the page is checked in the next line
        // with no event loop in between, so the switch has to happen inside this call.
        f.status.setSettingsItemSelected(B::general);
        QVERIFY(qobject_cast<SettingsGeneralView*>(page(f)));
        // Quit is a valid item without a page. The area goes empty but keeps its size, so the
        // window does not shrink.
        f.status.setSettingsItemSelected(B::quit);
        QCOMPARE(page(f), nullptr);
        QCOMPARE(f.view->content()->size(), QSize(500, 500));
        QCOMPARE(f.view->size(), QSize(701, 500));
        f.status.setSettingsItemSelected(B::about);
        QVERIFY(qobject_cast<SettingsAboutView*>(page(f)));
    }

    // Reopening runs the appearance step: the highlight matches the page, nothing hovered.
    void reopeningResetsTheHighlight() {
        Fixture f;
        QVERIFY(f.open());
        tap(f, B::support);
        // Leaves two entries highlighted, Support as selected and General as hovered, so that
        // reopening has both kinds of stale state to clear.
        hover(f, B::general);
        QCOMPARE(state(f, B::general), S::hovered);
        f.view->hide();
        // Changed while the window is hidden, so the highlight has to be brought into line when it
        // is shown again.
        f.status.setSettingsItemSelected(B::about);
        QVERIFY(f.open());
        QCOMPARE(state(f, B::general), S::none);
        QCOMPARE(state(f, B::support), S::none);
        QCOMPARE(state(f, B::about), S::selected);
    }

    void quitAsksFirst() {
        Fixture f;
        QVERIFY(f.open());
        tap(f, B::general);
        QWidget* pageBefore = page(f);
        SettingsMenuView* menu = f.view->menu();
        tap(f, B::quit);
        QVERIFY(menu->quitPopoverShown());
        MoreInfoPopover* popover = menu->quitPopover();
        QVERIFY(popover->isVisible());
        QCOMPARE(popover->content()->size(), QSize(180, 80));
        // Below the entry, its arrow's tip at the bottom centre of Quit Pellum.
        SettingsMenuItemView* quit = item(f, B::quit);
        // Each point is in its own widget's coordinates, so both are taken to screen coordinates
        // first. The y of quit->height() is the first row below the entry.
        QCOMPARE(popover->mapToGlobal(popover->arrowTip()),
                 quit->mapToGlobal(QPoint(quit->width() / 2, quit->height())));
        QCOMPARE(menu->quitPopoverView()->question()->text(), "Do you want quit Pellum?");
        QCOMPARE(menu->quitPopoverView()->yesButton()->text(), "Yes");
        QCOMPARE(menu->quitPopoverView()->noButton()->text(), "No");
        QVERIFY(menu->quitPopoverView()->yesButton()->x() <
                menu->quitPopoverView()->noButton()->x());
        // Neither the page nor the highlight moved; Quit never becomes the page.
        QCOMPARE(f.status.settingsItemSelected(), B::general);
        QCOMPARE(page(f), pageBefore);
        QCOMPARE(state(f, B::general), S::selected);
        // Hovered is allowed here, since the click may leave the pointer on the entry; the state
        // that must not occur is selected.
        QVERIFY(state(f, B::quit) != S::selected);
    }

    void quitQuestionCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("No") << "no";
        QTest::newRow("a click outside") << "outside";
        QTest::newRow("Escape") << "escape";
    }

    void quitQuestionCloses() {
        QFETCH(QString, how);
        Fixture f;
        QVERIFY(f.open());
        QSignalSpy quit(f.view.get(), &SettingsView::quitRequested);
        SettingsMenuView* menu = f.view->menu();
        tap(f, B::quit);
        MoreInfoPopover* popover = menu->quitPopover();
        QVERIFY(popover->isVisible());
        if (how == "no") {
            QTest::mouseClick(menu->quitPopoverView()->noButton(), Qt::LeftButton);
        } else if (how == "outside") {
            // The position is in the popover's own coordinates, and x -300 lies outside it to the
            // left. The event still goes to the popover, which has to recognise it as a click
            // outside.
            QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(-300, 200));
        } else {
            QTest::keyClick(popover, Qt::Key_Escape);
        }
        // Closing may take a few turns of the event loop, so it is polled. The flag on the menu
        // has to be cleared along with it, or the menu would go on reporting the question as open.
        QTRY_VERIFY(!popover->isVisible());
        QVERIFY(!menu->quitPopoverShown());
        QCOMPARE(quit.count(), 0);
        QCOMPARE(f.status.settingsItemSelected(), B::icon);
        QCOMPARE(state(f, B::icon), S::selected);
        // It opens again on the next tap.
        tap(f, B::quit);
        // This is the pointer fetched before the question was closed, so the same popover object
        // is shown again.
        QVERIFY(popover->isVisible());
    }

    void yesQuits() {
        Fixture f;
        QVERIFY(f.open());
        QSignalSpy quit(f.view.get(), &SettingsView::quitRequested);
        tap(f, B::quit);
        QTest::mouseClick(f.view->menu()->quitPopoverView()->yesButton(), Qt::LeftButton);
        // The view only emits the request; acting on it is left to whoever is connected, which is
        // why the test can count it and carry on.
        QCOMPARE(quit.count(), 1);
    }

    // Tab walks the entries in menu order and on into the page; Space and Enter press.
    void keyboard() {
        // Set before the view is built, so that the Tab order ends in the General page, which the
        // check on order[6] expects.
        Fixture f;
        f.status.setSettingsItemSelected(B::general);
        f.build();
        QVERIFY(f.open());
        // The window gives the first entry the focus when it becomes active.
        QTRY_COMPARE(QApplication::focusWidget(), item(f, B::general));
        QList<QWidget*> order{QApplication::focusWidget()};
        // The list starts with General, so indexes 0 to 5 are the six menu entries and index 6 is
        // the first stop inside the page.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget());
        }
        QCOMPARE(order.mid(0, 6),
                 (QList<QWidget*>{item(f, B::general), item(f, B::battery), item(f, B::icon),
                                  item(f, B::support), item(f, B::about), item(f, B::quit)}));
        QVERIFY(qobject_cast<SettingsGeneralView*>(page(f))->isAncestorOf(order[6]));

        item(f, B::support)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(item(f, B::support), Qt::Key_Space);
        QCOMPARE(f.status.settingsItemSelected(), B::support);
        // Key events are sent straight to the given entry, so it does not need the focus first.
        QTest::keyClick(item(f, B::about), Qt::Key_Return);
        QCOMPARE(f.status.settingsItemSelected(), B::about);
        QCOMPARE(state(f, B::about), S::selected);
        // Key_Enter is the keypad key and Key_Return the main one; with Space on Support above,
        // each of the three has pressed an entry.
        QTest::keyClick(item(f, B::quit), Qt::Key_Enter);
        QVERIFY(f.view->menu()->quitPopoverShown());
        // The question takes the focus, on No; Escape there closes it.
        QTRY_COMPARE(QApplication::focusWidget(), f.view->menu()->quitPopoverView()->noButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!f.view->menu()->quitPopoverShown());
    }
};

QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
