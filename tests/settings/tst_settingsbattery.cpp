#include "BatteryWarningsView.h"
#include "ChargeLimitProvider.h"
#include "ChargeLimitView.h"
#include "FakeChargeLimitControl.h"
#include "PreferenceKeys.h"
#include "SecondaryTextLabel.h"
#include "SectionTitleView.h"
#include "SettingsBatteryView.h"
#include "SettingsContentView.h"
#include "SettingsMenuView.h"
#include "SettingsTestSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTest>

using namespace SettingsTestSupport;

// The Battery page and its Warnings section over a scratch preference file and fake power
// services: what it shows of the stored choices and of the desktop and the system, what it
// stores, and how it is used from the keyboard and by assistive technologies.
class TestSettingsBattery : public QObject {
    Q_OBJECT

    struct Battery : Fixture {
        Battery() {
            status.setSettingsItemSelected(SettingsMenuButton::battery);
            build();
        }
        SettingsBatteryView* page() const {
            return qobject_cast<SettingsBatteryView*>(view->content()->page());
        }
        BatteryWarningsView* warnings() const { return page()->warnings(); }
        // The page built anew, as when the user comes back to it.
        void revisit() {
            status.setSettingsItemSelected(SettingsMenuButton::general);
            status.setSettingsItemSelected(SettingsMenuButton::battery);
        }
        QStringList offered() const {
            QStringList items;
            for (int i = 0; i < warnings()->action()->count(); ++i) {
                items << warnings()->action()->itemText(i);
            }
            return items;
        }
        PreferenceSuite& suite() { return preferences.suite(); }
    };

    const QString dir_ = QStringLiteral(PELLUM_SNAPSHOT_DIR "/settings");

private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(dir_)); }
    void cleanupTestCase() { setDarkAppearance(false); }

    // The section in the card and title style of the other pages; nothing stored by showing it.
    void layoutAndDefaults() {
        Battery f;
        QVERIFY(f.open());
        SettingsBatteryView* page = f.page();
        QVERIFY(page);
        QCOMPARE(page->size(), QSize(500, 500));
        QCOMPARE(page->sections(), QList<QWidget*>{f.warnings()});
        BatteryWarningsView* card = f.warnings();
        QCOMPARE(card->geometry().topLeft(), QPoint(20, 20));
        QCOMPARE(card->width(), 460);
        const QList<SectionTitleView*> titles =
            card->findChildren<SectionTitleView*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles[0]->text(), "Warnings");
        QCOMPARE(titles[0]->font().pixelSize(), 14);
        QCOMPARE(titles[0]->geometry().topLeft(), QPoint(15, 10));

        QCOMPARE(card->notifyToggle()->text(), "Notify when the battery is low");
        QVERIFY(card->notifyToggle()->isChecked());
        QVERIFY(!card->desktopNote()->isVisible());
        QCOMPARE(card->lowLevel()->value(), 20);
        QCOMPARE(card->lowLevel()->text(), "20%");
        QCOMPARE(card->lowLevel()->minimum(), 1);
        QCOMPARE(card->lowLevel()->maximum(), 50);
        QCOMPARE(card->criticalLevel()->value(), 5);
        QCOMPARE(card->criticalLevel()->maximum(), 20);
        QVERIFY(card->lowLevel()->isVisible());
        QVERIFY(card->actionRow()->isVisible() && !card->systemNote()->isVisible());
        QCOMPARE(f.offered(), (QStringList{"Do nothing", "Suspend", "Hibernate", "Power off"}));
        QCOMPARE(card->action()->currentText(), "Do nothing");
        QCOMPARE(card->chargedToggle()->text(), "Notify when the battery is fully charged");
        QVERIFY(!card->chargedToggle()->isChecked());
        // logind is asked each time the page is built, and only then.
        const int refreshes = f.power.actions.refreshes;
        f.revisit();
        QCOMPARE(f.power.actions.refreshes, refreshes + 1);
        for (const char* key :
             {"lowBatteryNotifications", "lowBatteryLevel", "criticalBatteryLevel",
              "criticalBatteryAction", "fullyChargedNotification"}) {
            QVERIFY2(!f.suite().contains(key), key);
        }
    }

    // A desktop power manager turns the notifications off by default, and the section says why;
    // the user's own choice holds whatever runs.
    void aDesktopPowerManagerDecidesTheDefault() {
        Battery f;
        QVERIFY(f.open());
        QCheckBox* toggle = f.warnings()->notifyToggle();
        f.power.powerManager.setRunning(true);
        QVERIFY(!toggle->isChecked());
        QVERIFY(f.warnings()->desktopNote()->isVisible());
        QCOMPARE(f.warnings()->desktopNote()->text(),
                 "Your desktop already warns when the battery is low.");
        QVERIFY(!f.suite().contains("lowBatteryNotifications"));
        toggle->click();
        QCOMPARE(f.suite().read(PreferenceKeys::lowBatteryNotifications), true);
        f.power.powerManager.setRunning(false);
        QVERIFY(toggle->isChecked());
        QVERIFY(!f.warnings()->desktopNote()->isVisible());
        f.power.powerManager.setRunning(true);
        QVERIFY(toggle->isChecked()); // chosen, so the power manager no longer decides
        toggle->click();
        QCOMPARE(f.suite().boolean("lowBatteryNotifications"), false);
    }

    void storedValuesShowInRange_data() {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("critical");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("lowShown");
        QTest::addColumn<int>("criticalShown");
        QTest::addColumn<QString>("actionShown");
        QTest::newRow("chosen") << "30"
                                << "10"
                                << "powerOff" << 30 << 10 << "Power off";
        QTest::newRow("out of range") << "90"
                                      << "70"
                                      << "suspend" << 50 << 50 << "Suspend";
        QTest::newRow("nonsense") << "lots"
                                  << "-3"
                                  << "reboot" << 20 << 1 << "Do nothing";
    }

    void storedValuesShowInRange() {
        QFETCH(QString, low);
        QFETCH(QString, critical);
        QFETCH(QString, action);
        Battery f;
        f.suite().setString("lowBatteryLevel", low);
        f.suite().setString("criticalBatteryLevel", critical);
        f.suite().setString("criticalBatteryAction", action);
        f.revisit();
        QTEST(f.warnings()->lowLevel()->value(), "lowShown");
        QTEST(f.warnings()->criticalLevel()->value(), "criticalShown");
        QTEST(f.warnings()->action()->currentText(), "actionShown");
        // Shown, not repaired: the file keeps what it held.
        QCOMPARE(f.suite().string("lowBatteryLevel"), low);
    }

    // Typed or stepped, each level is stored when done; the critical level cannot pass the low.
    void levelsAreStored() {
        Battery f;
        QVERIFY(f.open());
        QSpinBox* low = f.warnings()->lowLevel();
        QSpinBox* critical = f.warnings()->criticalLevel();
        low->setFocus(Qt::TabFocusReason);
        QTest::keyClick(low, Qt::Key_Down);
        QCOMPARE(f.suite().read(PreferenceKeys::lowBatteryLevel), 19);
        low->selectAll();
        QTest::keyClicks(low, "8");
        QCOMPARE(f.suite().read(PreferenceKeys::lowBatteryLevel), 19); // not at each digit
        QTest::keyClick(low, Qt::Key_Return);
        QCOMPARE(f.suite().read(PreferenceKeys::lowBatteryLevel), 8);
        QCOMPARE(critical->maximum(), 8);
        QCOMPARE(critical->value(), 5);
        critical->setFocus(Qt::TabFocusReason);
        critical->selectAll();
        QTest::keyClicks(critical, "7");
        QTest::keyClick(critical, Qt::Key_Return);
        QCOMPARE(f.suite().read(PreferenceKeys::criticalBatteryLevel), 7);
        // Lowering the low level below the critical one shows the critical one at the low one.
        low->setValue(4);
        QCOMPARE(critical->value(), 4);
        QCOMPARE(f.suite().read(PreferenceKeys::criticalBatteryLevel), 7);
        // A change made elsewhere shows at once.
        f.suite().write(PreferenceKeys::lowBatteryLevel, qint64(33));
        QCOMPARE(low->value(), 33);
        QCOMPARE(critical->value(), 7);
    }

    // The action offers what logind allows, keeps a stored choice it no longer allows in view,
    // and stores the choice's raw value.
    void actionChoices() {
        Battery f;
        f.power.actions.allowed = {CriticalAction::suspend};
        f.revisit();
        QCOMPARE(f.offered(), (QStringList{"Do nothing", "Suspend"}));
        QComboBox* action = f.warnings()->action();
        action->setFocus(Qt::TabFocusReason);
        QTest::keyClick(action, Qt::Key_Down);
        QCOMPARE(f.suite().read(PreferenceKeys::criticalBatteryAction), "suspend");
        f.suite().write(PreferenceKeys::criticalBatteryAction, QStringLiteral("hibernate"));
        QCOMPARE(f.offered(), (QStringList{"Do nothing", "Suspend", "Hibernate"}));
        QCOMPARE(action->currentText(), "Hibernate");
        // The system's answer changes while the section is shown.
        f.power.actions.allowed = {CriticalAction::powerOff};
        f.power.actions.refreshAvailable();
        QCOMPARE(f.offered(), (QStringList{"Do nothing", "Hibernate", "Power off"}));
        QCOMPARE(action->currentText(), "Hibernate");
    }

    // While the system's power service decides, the levels are its own and so is the action:
    // the section says so in their place.
    void theSystemsServiceDecides_data() {
        QTest::addColumn<std::optional<CriticalAction>>("action");
        QTest::addColumn<QString>("note");
        const QString levels = "While it runs, the system's power service decides the levels, ";
        QTest::newRow("Hibernate")
            << std::optional(CriticalAction::hibernate)
            << levels + "and hibernates the computer when the battery is nearly empty.";
        QTest::newRow("HybridSleep")
            << std::optional(CriticalAction::hybridSleep)
            << levels + "and puts the computer to sleep when the battery is nearly empty.";
        QTest::newRow("PowerOff")
            << std::optional(CriticalAction::powerOff)
            << levels + "and powers the computer off when the battery is nearly empty.";
        QTest::newRow("not known") << std::optional<CriticalAction>()
                                   << levels + "and what happens when the battery is nearly "
                                               "empty.";
    }

    void theSystemsServiceDecides() {
        QFETCH(std::optional<CriticalAction>, action);
        Battery f;
        QVERIFY(f.open());
        f.power.policy.set(BatteryWarningLevel::none, action);
        BatteryWarningsView* card = f.warnings();
        QVERIFY(!card->lowLevel()->isVisible() && !card->criticalLevel()->isVisible());
        QVERIFY(!card->actionRow()->isVisible());
        QVERIFY(card->systemNote()->isVisible());
        QTEST(card->systemNote()->text(), "note");
        f.power.policy.set(std::nullopt);
        QVERIFY(card->lowLevel()->isVisible() && card->criticalLevel()->isVisible());
        QVERIFY(card->actionRow()->isVisible() && !card->systemNote()->isVisible());
    }

    // Tab walks the section's controls in order; each has a name for screen readers.
    void keyboardAndNames() {
        Battery f;
        QVERIFY(f.open());
        BatteryWarningsView* card = f.warnings();
        const QList<std::tuple<QWidget*, QAccessible::Role, QString>> controls{
            {card->notifyToggle(), QAccessible::CheckBox, "Notify when the battery is low"},
            {card->lowLevel(), QAccessible::SpinBox, "Low level"},
            {card->criticalLevel(), QAccessible::SpinBox, "Critical level"},
            {card->action(), QAccessible::ComboBox, "When critically low"},
            {card->chargedToggle(), QAccessible::CheckBox,
             "Notify when the battery is fully charged"},
        };
        card->notifyToggle()->setFocus(Qt::TabFocusReason);
        for (const auto& [widget, role, name] : controls) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == widget || widget->isAncestorOf(focused), qPrintable(name));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(accessible->role(), role);
            if (role == QAccessible::ComboBox) {
                // On Linux a combo box's name is its current text; its label is a relation.
                QCOMPARE(accessible->text(QAccessible::Name), "Do nothing");
                const auto labels = accessible->relations(QAccessible::Label);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels[0].first->text(QAccessible::Name), name);
            } else {
                QCOMPARE(accessible->text(QAccessible::Name), name);
            }
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QTest::keyClick(card->chargedToggle(), Qt::Key_Space);
        QCOMPARE(f.suite().read(PreferenceKeys::fullyChargedNotification), true);
    }

    // With a battery that has a charge limit, its section comes below the warnings, and both fit
    // the page, with the warnings' notes at their longest.
    void bothSections() {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            Battery f;
            f.power.powerManager.running = true;
            f.power.policy.level = BatteryWarningLevel::none;
            f.power.policy.action = CriticalAction::hybridSleep;
            FakeChargeLimitControl control;
            control.state.authority = ChargeLimitAuthority::kernel;
            control.state.battery = QStringLiteral("BAT0");
            control.state.start = 75;
            control.state.end = 80;
            control.state.hasStart = true;
            control.state.behaviour = QStringLiteral("auto");
            ChargeLimitProvider chargeLimit(&control, f.battery, f.suite(), f.log.logger());
            f.chargeLimit = &chargeLimit;
            f.build();
            QVERIFY(f.open());
            SettingsBatteryView* page = f.page();
            QCOMPARE(page->sections(), (QList<QWidget*>{page->warnings(), page->chargeLimit()}));
            QCOMPARE(page->chargeLimit()->y(), page->warnings()->geometry().bottom() + 1 + 35);
            // Nothing squeezed: every card as high as it asks, the last one above the padding.
            for (QWidget* section : page->sections()) {
                QCOMPARE(section->height(), section->hasHeightForWidth()
                                                ? section->heightForWidth(section->width())
                                                : section->sizeHint().height());
            }
            QVERIFY(page->chargeLimit()->geometry().bottom() < 500 - 20);
            QVERIFY(!page->scrolls());
            SecondaryTextLabel* note = page->warnings()->systemNote();
            QVERIFY(note->height() >= note->heightForWidth(note->width()));
            QVERIFY(render(*f.view).save(
                dir_ +
                QStringLiteral("/battery-with-charge-limit-%1.png").arg(dark ? "dark" : "light")));
            f.view.reset();
        }
        setDarkAppearance(false);
    }

    // Sections higher than the page scroll, and what is below can be reached.
    void sectionsHigherThanThePageScroll() {
        Battery f;
        QVERIFY(f.open());
        SettingsBatteryView* page = f.page();
        QVERIFY(!page->scrolls());
        // As a section below it would make it: higher than the page.
        page->warnings()->setMinimumHeight(700);
        QTRY_VERIFY(page->scrolls());
        QCheckBox* last = page->warnings()->chargedToggle();
        QVERIFY(!page->rect().contains(last->mapTo(page, last->rect().center())));
        // Tab brings it into view.
        page->warnings()->action()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page->warnings()->action(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), last);
        QTRY_VERIFY(page->rect().contains(last->mapTo(page, last->rect().center())));
    }

    // For a person to look at: the section as it first shows, and with both notes.
    void snapshots() {
        for (const bool dark : {false, true}) {
            setDarkAppearance(dark);
            for (const bool notes : {false, true}) {
                Battery f;
                if (notes) {
                    f.power.powerManager.running = true;
                    f.power.policy.level = BatteryWarningLevel::none;
                    f.power.policy.action = CriticalAction::hybridSleep;
                    f.build();
                }
                f.view->menu()->appear();
                QVERIFY(render(*f.view).save(
                    dir_ + QStringLiteral("/battery-%1-%2.png")
                               .arg(notes ? "notes" : "plain", dark ? "dark" : "light")));
            }
        }
    }
};

QTEST_MAIN(TestSettingsBattery)
#include "tst_settingsbattery.moc"
