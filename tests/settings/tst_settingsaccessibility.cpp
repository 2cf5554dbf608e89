/*
 * Operates the settings window and the dashboard through Qt's accessibility interfaces, and the
 * dashboard also with the Tab and Return keys. A case describes a control as a record of how to
 * find it, what it should report and how to tell that its action worked; one shared routine
 * verifies the record, performs the action and waits for the effect. The records of a case run in
 * sequence on the same window, so a step starts from the state the previous one left, and
 * reordering them can change what a check proves.
 */
#include "AppStatus.h"
#include "BatteryData.h"
#include "BatteryTileButton.h"
#include "CapturingLogSink.h"
#include "CardView.h"
#include "DashboardSection.h"
#include "DashboardView.h"
#include "LauchAtLoginView.h"
#include "MainContentView.h"
#include "MainMenuView.h"
#include "MenuItemView.h"
#include "MoreInfoButton.h"
#include "MoreInfoPopover.h"
#include "OpenSystemSettingsView.h"
#include "PreferenceKeys.h"
#include "ProminentButton.h"
#include "QuitPopoverView.h"
#include "SegmentButton.h"
#include "SettingsContentView.h"
#include "SettingsGeneralView.h"
#include "SettingsMenuItemView.h"
#include "SettingsMenuView.h"
#include "SettingsTestSupport.h"
#include "StoredData.h"
#include "ThemePicker.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace SettingsTestSupport;
using B = SettingsMenuButton;

// What assistive technologies see of the settings window and the dashboard: every control has
// a name and a role, and its one action does what a click does. The action names are the ones
// the desktop's accessibility bridge calls.
class TestSettingsAccessibility : public QObject {
    Q_OBJECT

    struct Control {
        // Appears in failure messages alone; the name the control must report is a separate field.
        const char* what;
        // A function and not a pointer, so the widget is looked up when the check runs, after
        // earlier steps may have changed what is on screen.
        std::function<QWidget*()> widget;
        QAccessible::Role role;
        QString name;
        QString action;
        // True once the action's effect is there.
        std::function<bool()> done;
    };

    // The action names come from Qt and not from literals, so they are the same strings that the
    // interfaces list.
    static QString pressAction() { return QAccessibleActionInterface::pressAction(); }
    static QString toggleAction() { return QAccessibleActionInterface::toggleAction(); }

    // Looks at everything first and acts last, because the action may hide the control or its
    // window. A failing QVERIFY returns from this function only: the test is marked as failed, and
    // the caller carries on with its next line.
    static void check(const Control& control) {
        // Held as a byte array so that details can be appended with +, and it still converts to
        // the plain C string that QVERIFY2 takes.
        const QByteArray what = control.what;
        QWidget* widget = control.widget();
        QVERIFY2(widget, what);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible && accessible->isValid(), what);
        QVERIFY2(accessible->role() == control.role,
                 what + " has role " + QByteArray::number(accessible->role()));
        QCOMPARE(accessible->text(QAccessible::Name), control.name);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY2(actions, what);
        // doAction() returns nothing, so an unsupported name would show up merely as a timeout
        // below. Checking the list first gives a message with the actions that are offered.
        QVERIFY2(actions->actionNames().contains(control.action),
                 what + ": " + actions->actionNames().join(QLatin1Char(',')).toUtf8());
        // The policy is a set of bits: StrongFocus contains the Tab bit and passes, ClickFocus
        // lacks it and fails.
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, what);
        actions->doAction(control.action);
        // done() may be called many times until it holds or Qt's wait runs out, so it must only
        // look at state and never change it.
        QTRY_VERIFY2(control.done(), what);
    }

private Q_SLOTS:
    void settingsMenu() {
        Fixture f;
        QVERIFY(f.open());
        SettingsMenuView* menu = f.view->menu();
        // Returns a lookup for one entry. The inner function outlives this call, so it copies the
        // menu pointer and the button.
        const auto entry = [menu](B button) {
            return [menu, button] {
                return menu->item(button);
            };
        };
        // The fixture is held by reference here, which works because it lives until the end of the
        // test, longer than the records.
        const auto selected = [&f](B button) {
            return [&f, button] {
                return f.status.settingsItemSelected() == button;
            };
        };
        check({"General", entry(B::general), QAccessible::PageTab, "General", pressAction(),
               selected(B::general)});
        // From here on an entry differs from the one selected just before it, so its condition is
        // false until the action has taken effect.
        check({"Battery", entry(B::battery), QAccessible::PageTab, "Battery", pressAction(),
               selected(B::battery)});
        check({"Menu bar icon", entry(B::icon), QAccessible::PageTab, "Menu bar icon",
               pressAction(), selected(B::icon)});
        check({"Support", entry(B::support), QAccessible::PageTab, "Support", pressAction(),
               selected(B::support)});
        check({"About", entry(B::about), QAccessible::PageTab, "About", pressAction(),
               selected(B::about)});
        // Quit is a button and not a tab: it opens a question and selects no page, so About,
        // chosen above, must still be selected at the end.
        check({"Quit Pellum", entry(B::quit), QAccessible::Button, "Quit Pellum", pressAction(),
               [menu] {
                   return menu->quitPopoverShown();
               }});
        // The question is found through the entry that opened it, as a menu is.
        QAccessibleInterface* quitEntry =
            QAccessible::queryAccessibleInterface(menu->item(B::quit));
        // The link is tested both ways: the entry leads to the popover as its single child, and
        // the popover is found again at index 0.
        QCOMPARE(quitEntry->childCount(), 1);
        QAccessibleInterface* question = quitEntry->child(0);
        QCOMPARE(question->object(), menu->quitPopover());
        QCOMPARE(quitEntry->indexOfChild(question), 0);
        QStringList found;
        // A lambda cannot name itself, so it is stored in a std::function and captured by
        // reference. It walks the tree depth first, so the two buttons are found however deeply
        // they are nested.
        const std::function<void(QAccessibleInterface*)> collect =
            [&found, &collect](QAccessibleInterface* node) {
                for (int i = 0; i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    found << child->text(QAccessible::Name);
                    collect(child);
                }
            };
        collect(question);
        QVERIFY2(found.contains("Yes") && found.contains("No"), qPrintable(found.join(',')));
        // "No" comes first because it merely closes the question; the window stays usable for the
        // check of "Yes".
        check({"No", [menu] { return menu->quitPopoverView()->noButton(); }, QAccessible::Button,
               "No", pressAction(),
               [menu] {
                   return !menu->quitPopoverShown();
               }});
        // Created just before the question is shown again, so the count of 1 expected below
        // belongs to "Yes".
        QSignalSpy quit(f.view.get(), &SettingsView::quitRequested);
        // "No" has closed the question, so it has to be opened again before its other button can
        // be pressed.
        menu->setQuitPopoverShown(true);
        check({"Yes", [menu] { return menu->quitPopoverView()->yesButton(); }, QAccessible::Button,
               "Yes", pressAction(),
               [&quit] {
                   return quit.count() == 1;
               }});
        QCOMPARE(f.status.settingsItemSelected(), B::about);
        // The tab of the page shown is the selected one, and only it.
        for (const B button : {B::general, B::battery, B::icon, B::support, B::about}) {
            const QAccessible::State state =
                QAccessible::queryAccessibleInterface(menu->item(button))->state();
            QVERIFY(state.selectable);
            // The state is made of one-bit fields. bool() gives both sides of the comparison the
            // same type, which QCOMPARE requires.
            QCOMPARE(bool(state.selected), button == B::about);
        }
    }

    void generalPage() {
        Fixture f;
        // Set before the view is built, so that the window starts on the page this test needs.
        f.status.setSettingsItemSelected(B::general);
        f.build();
        QVERIFY(f.open());
        // Looks up the page on each call; the cast gives null if the content shows some other
        // page.
        const auto page = [&f] {
            return qobject_cast<SettingsGeneralView*>(f.view->content()->page());
        };
        // The bridge's Toggle changes the box without a click: the request still goes out.
        check({"Launch at login", [page] { return page()->launchAtLogin()->toggle(); },
               QAccessible::CheckBox, "Launch at login", toggleAction(),
               [&f] {
                   // The whole list is compared, so exactly one request, to turn it on, may have
                   // been made. A second one would fail.
                   return f.launchAtLogin.requests == QList<bool>{true};
               }});
        QVERIFY(page()->launchAtLogin()->toggle()->isChecked());
        const auto segment = [page](AppColorScheme scheme) {
            return [page, scheme] {
                return page()->themePicker()->segment(scheme);
            };
        };
        // Reads the saved preference and not the button, so the choice must have reached storage.
        // The captured pointer refers to a string literal, which stays valid for the whole run.
        const auto stored = [&f](const char* value) {
            return [&f, value] {
                return f.preferences.suite().read(PreferenceKeys::appColor) ==
                       std::optional<QString>(QString::fromLatin1(value));
            };
        };
        // Dark, Light and System follow one another so that each toggle is a real change; the list
        // compared below must show them in this order, once each.
        check({"Dark", segment(AppColorScheme::dark), QAccessible::RadioButton, "Dark",
               toggleAction(), stored("Dark")});
        check({"Light", segment(AppColorScheme::light), QAccessible::RadioButton, "Light",
               toggleAction(), stored("Light")});
        check({"System", segment(AppColorScheme::system), QAccessible::RadioButton, "System",
               toggleAction(), stored("System")});
        QCOMPARE(f.applied, (QList<AppColorScheme>{AppColorScheme::dark, AppColorScheme::light,
                                                   AppColorScheme::system}));
        // Toggling the checked segment changes nothing.
        QAccessible::queryAccessibleInterface(segment(AppColorScheme::system)())
            ->actionInterface()
            ->doAction(toggleAction());
        // The three schemes applied above are still all there is; a fourth entry would mean that
        // the checked segment had applied itself again.
        QCOMPARE(f.applied.size(), 3);
        // Comes after the other controls because its action hides the settings window as well as
        // opening the battery settings once.
        check({"battery tile", [page] { return page()->openSystemSettings()->tile(); },
               QAccessible::Button, "Battery", pressAction(),
               [&f] {
                   return f.batterySettings.openings == 1 && !f.view->isVisible();
               }});
        // The description is separate from the short name "Battery" and tells the user what
        // pressing the tile does. It can still be read although the window is now hidden.
        QCOMPARE(QAccessible::queryAccessibleInterface(page()->openSystemSettings()->tile())
                     ->text(QAccessible::Description),
                 "Open System Settings battery section");
    }

    void dashboard() {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData stored{preferences.suite(), log.logger()};
        BatteryData data;
        data.setMaxCapacity(87); // a known capacity has more to say
        AppStatus status;
        // Declared after the objects it is given, so it is destroyed before them. The callback
        // does nothing, as this test does not depend on it.
        DashboardView view{data, stored, status, [] {
                           }};
        view.show();
        view.activateWindow();
        view.panelOpened();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        MainMenuView* menu = view.menu();
        using D = DashboardMenuButton;
        const auto entry = [menu](D button) {
            return [menu, button] {
                return menu->item(button);
            };
        };
        // The names are compared exactly, so the capitals shown on the entries are part of what is
        // expected.
        check(
            {"HEALTH", entry(D::health), QAccessible::PageTab, "HEALTH", pressAction(), [&status] {
                 return status.dashboardItemSelected() == D::health;
             }});
        check({"POWER ADAPTER", entry(D::adapter), QAccessible::PageTab, "POWER ADAPTER",
               pressAction(), [&status] {
                   return status.dashboardItemSelected() == D::adapter;
               }});
        check(
            {"STATUS", entry(D::status), QAccessible::PageTab, "STATUS", pressAction(), [&status] {
                 return status.dashboardItemSelected() == D::status;
             }});
        // Settings is a button that opens something else and selects no section, so its effect is
        // seen as one emitted signal.
        QSignalSpy settings(menu, &MainMenuView::settingsTapped);
        check({"SETTINGS", entry(D::settings), QAccessible::Button, "SETTINGS", pressAction(),
               [&settings] {
                   return settings.count() == 1;
               }});

        // The health cards explain themselves.
        view.panelClosed();
        // The presses above left STATUS selected. Health is set directly while the panel is
        // closed, so its cards are the ones found once it opens again.
        status.setDashboardItemSelected(D::health);
        view.panelOpened();
        CardView* card = nullptr;
        // Cards without anything more to say return null here. The first one that has a button is
        // used.
        for (CardView* candidate : view.content()->section()->cards()) {
            if (candidate->moreInfoButton() != nullptr && card == nullptr) {
                card = candidate;
            }
        }
        QVERIFY(card);
        // The card's title is part of the name, so that buttons on different cards can be told
        // apart by ear. The condition asks for both the card's flag and a popover that is really
        // visible.
        check({"more info", [card] { return card->moreInfoButton(); }, QAccessible::Button,
               "More info about " + card->title(), pressAction(),
               [card] {
                   return card->isPopoverShown() && card->popover()->isVisible();
               }});
        // Escape closes the popover, and the button turns back.
        QTest::keyClick(card->popover(), Qt::Key_Escape);
        // The popover's visibility and the card's flag are separate states that need not change
        // together, so each is waited for.
        QTRY_VERIFY(!card->popover()->isVisible());
        QTRY_VERIFY(!card->isPopoverShown());
    }

    // The keyboard reaches the dashboard's entries and more-info buttons, and presses them.
    void dashboardKeyboard() {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData stored{preferences.suite(), log.logger()};
        BatteryData data;
        data.setMaxCapacity(87); // a known capacity has more to say
        AppStatus status;
        // Chosen before the view exists, so the health cards and their buttons are in the Tab
        // order from the start.
        status.setDashboardItemSelected(DashboardMenuButton::health);
        DashboardView view{data, stored, status, [] {
                           }};
        view.show();
        view.activateWindow();
        view.panelOpened();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QList<QWidget*> reached;
        // Key events need a receiver: the view itself takes the first Tab if nothing has focus
        // yet.
        QWidget* start = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
        QTest::keyClick(start, Qt::Key_Tab);
        // Tab runs in a circle, so the walk needs a limit. With five stops A to E and a start at
        // A, it records B C D E A B C D. The limit must be large enough to reach everything asked
        // for below, should more controls be added.
        for (int i = 0; i < 8 && QApplication::focusWidget(); ++i) {
            reached.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(reached.contains(view.menu()->item(DashboardMenuButton::health)));
        QVERIFY(reached.contains(view.menu()->item(DashboardMenuButton::settings)));
        bool moreInfo = false;
        for (QWidget* widget : reached) {
            // A button on any card will do, as which cards have one depends on the data.
            moreInfo = moreInfo || qobject_cast<MoreInfoButton*>(widget) != nullptr;
        }
        QVERIFY(moreInfo);
        MenuItemView* health = view.menu()->item(DashboardMenuButton::health);
        health->setFocus(Qt::TabFocusReason);
        // Return on the entry that is already selected must leave it selected.
        QTest::keyClick(health, Qt::Key_Return);
        QCOMPARE(status.dashboardItemSelected(), DashboardMenuButton::health);
    }
};

// These are widget tests, so the main() made here creates a full QApplication before running them.
QTEST_MAIN(TestSettingsAccessibility)
#include "tst_settingsaccessibility.moc"
