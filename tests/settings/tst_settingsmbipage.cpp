/*
 * Exercises the settings page of the menu bar icon: its layout, the ticking of its boxes, and what
 * reaches the preferences, the status item and a later start. Each test builds its own MBIFixture,
 * so no state passes from one test to the next. Values that the page must start from are written
 * to the preference suite before open(); after it the tests act on the widgets or on the suite and
 * read back the page, the preferences and the menu bar item. Effects that need the event loop are
 * awaited with the QTRY macros, the others are read at once. The note's animation is stepped by
 * ManualAnimationClock, so its samples don't depend on the speed of the machine.
 */
#include "ChargedIconsAvailable.h"
#include "ChargingIconsAvailable.h"
#include "ChooseIconButtonView.h"
#include "DischargingIconsAvailable.h"
#include "IconView.h"
#include "MBITestSupport.h"
#include "MakeBackgroundChoseIcons.h"
#include "MenuBarChargeIconView.h"
#include "MenuBarChargeTimeIconView.h"
#include "MenuBarChargeTimeView.h"
#include "MenuBarContentImage.h"
#include "MenuBarItemSelectedItemView.h"
#include "MenuBarTimeIconView.h"
#include "MoreInfoPopover.h"
#include "PreferenceKeys.h"
#include "ScaleTextEffect.h"
#include "SectionTitleView.h"
#include "SettingsMBIChargedIconsView.h"
#include "SettingsMBIChargingIconsView.h"
#include "SettingsMBIDischargingIconsView.h"
#include "SettingsMBIEmptyPopoverButtonView.h"
#include "SettingsMBIIconButtonView.h"
#include "SettingsMBIPopoverButtonView.h"
#include "SettingsMBISectionView.h"
#include "SettingsMBISelectedMockupView.h"
#include "SettingsTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAnimationDriver>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QVBoxLayout>

// QtTest keeps the cells of a data table as QVariant, so a type named in addColumn and QFETCH has
// to be known to Qt's meta-type system.
Q_DECLARE_METATYPE(BatteryChargingStatus)
Q_DECLARE_METATYPE(Icon)

using namespace MBITest;

namespace {

// The keys of one charging state, held by reference: the struct must not outlive the key objects
// it names, and it can't be assigned to once built.
struct Keys {
    const PreferenceKey<bool>& icon;
    const PreferenceKey<bool>& charge;
    const PreferenceKey<bool>& time;
};

// Any status other than discharging and charging gets the keys of the charged state. That set has
// a time key too, although the charged section has no box for it.
Keys keysOf(BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return {PreferenceKeys::showIconWhenDischarging, PreferenceKeys::showChargeWhenDischarging,
                PreferenceKeys::showTimeWhenDischarging};
    case BatteryChargingStatus::charging:
        return {PreferenceKeys::showIconWhenCharging, PreferenceKeys::showChargeWhenCharging,
                PreferenceKeys::showTimeWhenCharging};
    default:
        return {PreferenceKeys::showIconWhenCharged, PreferenceKeys::showChargeWhenCharged,
                PreferenceKeys::showTimeWhenCharged};
    }
}

// Clears or ticks a box as the user does: a click, or an assistive technology's toggle action.
void use(QCheckBox* box, bool accessibility) {
    // The click lands 8 pixels from the left edge at mid-height, on the box itself. The centre of
    // the widget could miss, because a check box that is wider than its text reacts only over its
    // indicator and label.
    if (!accessibility) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        return;
    }
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
    // A failed QVERIFY returns from this helper only. The calling test goes on and then fails at
    // its own checks as well.
    QVERIFY(access != nullptr && access->actionInterface() != nullptr);
    QVERIFY(access->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    // Qt's toggle action flips the state without a click, so toggled is emitted but clicked is
    // not. A rule tied to clicked alone would be bypassed on this path.
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}
// Drives every animation from the test: time moves only when the test steps it.
class ManualAnimationClock : public QAnimationDriver {
public:
    // Installing replaces Qt's default animation driver for as long as the object lives, and the
    // destructor gives the default back. Create the clock before the animation under test starts,
    // or its first part runs on real time.
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }
    qint64 elapsed() const override { return now_; }
    // Animations that start wait for the event loop before they run.
    void step(int milliseconds) {
        QCoreApplication::processEvents();
        // The time has to move before advance(), which makes the running animations read
        // elapsed(). In the other order they would see the previous moment and lag one step
        // behind.
        now_ += milliseconds;
        advance();
    }

private:
    // Milliseconds since the clock was made; step() only adds to it.
    qint64 now_ = 0;
};

} // namespace

// The page, its sections and the rule that keeps one element of each state shown.
class TestSettingsMBIPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Walks the three sections in step with the expected texts, so index 0 is discharging, 1
    // charging and 2 charged in the arrays and in the column's layout. Positions are compared
    // after open(), when the layout has been applied.
    void pageHoldsTheThreeSectionsInOrder() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIMainView& page = *fixture.page;
        QCOMPARE(page.size(), QSize(500, 500));
        QCOMPARE(page.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(page.scrollArea()->widgetResizable());
        auto* column = qobject_cast<QVBoxLayout*>(page.scrollArea()->widget()->layout());
        QVERIFY(column != nullptr);
        QCOMPARE(column->spacing(), 35);
        QCOMPARE(column->contentsMargins(), QMargins(20, 20, 20, 20));

        const QStringList titles{"When discharging", "When charging", "When fully charged"};
        const QStringList explanations{
            "Choose menu bar icon appearance when power adapter is disconnected and battery is "
            "discharging.",
            "Choose menu bar icon appearance when power adapter is connected and battery is "
            "charging.",
            "Choose menu bar icon appearance when power adapter is connected and battery is fully "
            "charged."};
        // The empty third entry stands for a box that must not exist: timeBox() has to be null in
        // the charged section, and the text is compared only where there is a box.
        const QStringList timeBoxes{"Show time to empty", "Show time to full", QString()};
        const SettingsMBISectionView* sections[] = {page.dischargingSection(),
                                                    page.chargingSection(), page.chargedSection()};
        for (int index = 0; index < 3; ++index) {
            const SettingsMBISectionView* shown = sections[index];
            // The layout item at the same index must be this very widget, which proves the order
            // on the page and not just that the section exists.
            QCOMPARE(column->itemAt(index)->widget(), shown);
            const auto* title = shown->findChild<SectionTitleView*>();
            QVERIFY(title != nullptr);
            QCOMPARE(title->text(), titles[index]);
            QCOMPARE(shown->explanation()->text(), explanations[index]);
            QCOMPARE(shown->explanation()->font().pixelSize(), 12);
            // Wrapped in full, never cut.
            QVERIFY(shown->explanation()->height() >=
                    shown->explanation()->heightForWidth(shown->explanation()->width()));
            QCOMPARE(shown->iconBox()->text(), QStringLiteral("Show icon"));
            QCOMPARE(shown->chargeBox()->text(), QStringLiteral("Show charge %"));
            QCOMPARE(shown->timeBox() != nullptr, !timeBoxes[index].isEmpty());
            if (shown->timeBox() != nullptr) {
                QCOMPARE(shown->timeBox()->text(), timeBoxes[index]);
            }
            QCOMPARE(shown->note()->text(),
                     QStringLiteral("At least one element must be selected"));
            QCOMPARE(shown->note()->font().pixelSize(), 10);
            QVERIFY(shown->note()->isVisible());
            QCOMPARE(shown->caption()->font().pixelSize(), 8);

            // The choose button sits 3 points below the bottom of the "Show icon" box; the
            // preview column keeps 25 points from the controls.
            const QWidget* choose = shown->chooseIconButton();
            QCOMPARE(choose->size(), QSize(52, 28));
            QCOMPARE(choose->geometry().bottom(), shown->iconBox()->geometry().bottom() + 3);
            // QRect::right() is the last pixel inside the rectangle, so adding 1 gives the first
            // free one. The button starts 10 points after that.
            QCOMPARE(choose->x(), shown->iconBox()->geometry().right() + 1 + 10);
            // Finds the right edge of the widest of these controls. The time box is not among
            // them, and it is null in the charged section. The casts give the list elements one
            // common type, without which the braces would not compile.
            int controlsRight = 0;
            for (const QWidget* control : {static_cast<const QWidget*>(shown->iconBox()), choose,
                                           static_cast<const QWidget*>(shown->chargeBox()),
                                           static_cast<const QWidget*>(shown->note())}) {
                controlsRight = std::max(controlsRight, control->geometry().right() + 1);
            }
            QVERIFY2(shown->preview()->x() - controlsRight >= 25,
                     qPrintable(QString::number(shown->preview()->x() - controlsRight)));
            QVERIFY(shown->caption()->y() > shown->preview()->geometry().bottom());
        }
        // Every element is ticked at first, and the square of a panel's cell has no room for
        // the time beside the icon and the charge.
        QCOMPARE(
            fixture.page->dischargingSection()->caption()->text(),
            QStringLiteral("Preview 37% and 4:29 to empty\nThe time is shown in the tool tip"));
        QCOMPARE(fixture.page->chargingSection()->caption()->text(),
                 QStringLiteral("Preview 78% and 0:52 to full\nThe time is shown in the tool tip"));
        QCOMPARE(fixture.page->chargedSection()->caption()->text(),
                 QStringLiteral("Preview 100% fully charged"));
        // The page is longer than the window: it scrolls.
        QVERIFY(page.scrollArea()->verticalScrollBar()->maximum() > 0);
    }

    // The numbers in "cleared" index the same order of icon, charge and time as the two lists. A
    // row is refused when the cleared element is the last one its section shows, and then "after"
    // equals "stored".
    void atLeastOneElement_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<QList<bool>>("stored"); // icon, charge, time before
        QTest::addColumn<int>("cleared");        // 0 icon, 1 charge, 2 time
        QTest::addColumn<bool>("accessibility");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<bool>>("after");

        const auto charging = BatteryChargingStatus::charging;
        const auto charged = BatteryChargingStatus::charged;
        const auto discharging = BatteryChargingStatus::discharging;
        QTest::newRow("charging: charge of icon and charge")
            << charging << QList<bool>{true, true, false} << 1 << false << false
            << QList<bool>{true, false, false};
        QTest::newRow("charging: the icon left alone")
            << charging << QList<bool>{true, false, false} << 0 << false << true
            << QList<bool>{true, false, false};
        QTest::newRow("charging: the icon left alone, by toggle action")
            << charging << QList<bool>{true, false, false} << 0 << true << true
            << QList<bool>{true, false, false};
        QTest::newRow("charging: the time left alone")
            << charging << QList<bool>{false, false, true} << 2 << false << true
            << QList<bool>{false, false, true};
        // The stored time is true, but the charged section can't show it, so it doesn't count.
        // Clearing the charge would leave nothing visible, and the box must stay ticked.
        QTest::newRow("charged: the charge left alone")
            << charged << QList<bool>{false, true, true} << 1 << false << true
            << QList<bool>{false, true, true};
        // Counterpart of the row above: with the charge still shown, the icon may go, here by the
        // toggle action.
        QTest::newRow("charged: the icon beside the charge")
            << charged << QList<bool>{true, true, true} << 0 << true << false
            << QList<bool>{false, true, true};
        QTest::newRow("discharging: the time of all three")
            << discharging << QList<bool>{true, true, true} << 2 << false << false
            << QList<bool>{true, true, false};
        QTest::newRow("discharging: the charge left alone, by toggle action")
            << discharging << QList<bool>{false, true, false} << 1 << true << true
            << QList<bool>{false, true, false};
    }

    // Stores the row's three values, opens the page on them, clears one box and compares the boxes
    // with the preferences. For a refused change it then follows the note's animation to its end.
    void atLeastOneElement() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(QList<bool>, stored);
        QFETCH(int, cleared);
        QFETCH(bool, accessibility);
        QFETCH(bool, refused);
        QFETCH(QList<bool>, after);

        MBIFixture fixture;
        const Keys keys = keysOf(status);
        // Pointers to the key objects themselves, in the order that "cleared" and the boxes use,
        // so one index picks the key, the box and the expected value.
        const PreferenceKey<bool>* all[] = {&keys.icon, &keys.charge, &keys.time};
        for (int element = 0; element < 3; ++element) {
            // Written before open(), so the page is built from these values and no box has to be
            // clicked to reach the starting state.
            fixture.preferences.suite().write(*all[element], stored[element]);
        }
        QVERIFY(fixture.open());
        SettingsMBISectionView* shown = section(fixture, status);
        QCheckBox* boxes[] = {shown->iconBox(), shown->chargeBox(), shown->timeBox()};
        // A row that clears the time must name a section with a time box; this stops a wrong row
        // before the null pointer is used.
        QVERIFY(boxes[cleared] != nullptr);
        QVERIFY(boxes[cleared]->isChecked());
        // The note's animation runs on a clock the test moves.
        ManualAnimationClock clock;

        use(boxes[cleared], accessibility);

        // "refused" doubles as the expected tick: a refused box is ticked again by the time the
        // input returns, an accepted one stays clear.
        QCOMPARE(boxes[cleared]->isChecked(), refused);
        for (int element = 0; element < 3; ++element) {
            // The charged section has no time box; its key is never touched.
            if (boxes[element] != nullptr) {
                // Dereferencing the result relies on the key having a value, which the writes at
                // the start of the test ensure for all three.
                QCOMPARE(*fixture.preferences.suite().read(*all[element]), after[element]);
                QCOMPARE(boxes[element]->isChecked(), after[element]);
            }
        }
        QCOMPARE(shown->mustNoteBeScaled(), refused);
        if (!refused) {
            // An accepted change must not draw attention to the note, so no pulse may have begun.
            QCOMPARE(shown->noteEffect()->cyclesStarted(), 0);
            return;
        }
        // Reset 0.1 s later: the note pulses once for each of the two changes, one after the
        // other, each growing to 1.05 and back in two steps of 0.1 s.
        QTRY_VERIFY(!shown->mustNoteBeScaled());
        // The test's clock has not moved yet, so the first pulse can't have finished and the
        // second is still waiting.
        QCOMPARE(shown->noteEffect()->cyclesStarted(), 1);
        QList<double> scales;
        // Takes 89 samples, from 0 to 440 ms. Two pulses of two 100 ms steps last 400 ms, and the
        // rest is a margin for the end. The scale is read before the step, so the first sample
        // shows the note at rest.
        for (int elapsed = 0; elapsed <= 440; elapsed += 5) {
            scales.append(shown->noteEffect()->scale());
            if (elapsed == 390) {
                // Ten milliseconds before the expected end the effect must still run. This fails
                // if the pulses overlap or if one is dropped.
                QVERIFY(shown->noteEffect()->isRunning());
            }
            clock.step(5);
        }
        QVERIFY(!shown->noteEffect()->isRunning());
        QCOMPARE(shown->noteEffect()->cyclesStarted(), 2);
        QCOMPARE(shown->noteEffect()->scale(), 1.0);
        // Counts peaks with two thresholds, since samples 5 ms apart may miss the exact extremes.
        // After a peak the scale must fall to 1.001 or less before another counts: 1.0, 1.03,
        // 1.049, 1.05, 1.0, 1.049 gives two, while 1.049, 1.05, 1.049 gives one.
        int peaks = 0;
        bool rising = true;
        for (const double scale : scales) {
            QVERIFY(scale >= 1.0 && scale <= 1.05);
            if (rising && scale >= 1.049) {
                ++peaks;
                rising = false;
            } else if (!rising && scale <= 1.001) {
                rising = true;
            }
        }
        QCOMPARE(peaks, 2);
        // Ease in and out: slow at the ends of a step, fastest in its middle.
        const auto start =
            std::find_if(scales.begin(), scales.end(), [](double scale) { return scale > 1.0; });
        // Guards the access to start[10] below; with fewer samples it would read past the end of
        // the list.
        QVERIFY(scales.end() - start > 10);
        // start[9] and start[10] lie about 50 ms into the first 100 ms step. There the scale must
        // grow more than twice as fast as at its beginning; linear growth would make the two
        // differences equal and fail.
        QVERIFY(2 * (start[1] - start[0]) < start[10] - start[9]);
    }

    void clearingTheIconLeavesItsPlaceEmpty() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* discharging = fixture.page->dischargingSection();
        // Taken while the button is there, to prove later that the placeholder keeps the same
        // rectangle and nothing beside it moves.
        const QRect place = discharging->chooseIconButton()->geometry();
        QVERIFY(discharging->chooseIconButton()->button() != nullptr);
        // body() hands over ownership, so this temporary dies at the end of the statement. Only
        // whether the cast succeeds is used, and the pointer is not kept.
        QVERIFY(dynamic_cast<const MenuBarChargeTimeIconView*>(
                    fixture.menuBarItem->content()->body().get()) != nullptr);
        // Counted before the click, so that a write caused by the click can be told from those
        // made while opening.
        const int writes = fixture.statusItem.contentWrites;

        QTest::mouseClick(discharging->iconBox(), Qt::LeftButton, {},
                          QPoint(8, discharging->iconBox()->height() / 2));

        QCOMPARE(*fixture.preferences.suite().read(PreferenceKeys::showIconWhenDischarging), false);
        ChooseIconButtonView* choose = discharging->chooseIconButton();
        // The button and the placeholder replace each other: exactly one of them exists, and a
        // pointer to the button taken before the click must not be used after it.
        QVERIFY(choose->button() == nullptr);
        QVERIFY(choose->placeholder() != nullptr);
        QVERIFY(choose->placeholder()->isVisible());
        QCOMPARE(choose->placeholder()->size(), QSize(52, 28));
        QCOMPARE(choose->geometry(), place);
        // The status item drops the icon at once.
        const std::unique_ptr<Drawable> body = fixture.menuBarItem->content()->body();
        QVERIFY(dynamic_cast<const MenuBarChargeTimeView*>(body.get()) != nullptr);
        QVERIFY(!iconIn(*body));
        // The new content is ready at once, but its write to the status item may come later from
        // the event loop, so this check waits.
        QTRY_VERIFY(fixture.statusItem.contentWrites > writes);
        QCOMPARE(mockupName(discharging->preview()->mockup()), QStringLiteral("ChargeTime"));

        // Ticking it again brings the button back.
        QTest::mouseClick(discharging->iconBox(), Qt::LeftButton, {},
                          QPoint(8, discharging->iconBox()->height() / 2));
        QVERIFY(choose->button() != nullptr);
        QVERIFY(choose->button()->isVisible());
        QVERIFY(choose->placeholder() == nullptr);
    }

    // Writes past the page, straight into the suite. The box and the mockup are read without
    // running the event loop, so the page has to react within the write itself.
    void pageFollowsAnotherWriter() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        fixture.preferences.suite().write(PreferenceKeys::showTimeWhenCharging, false);
        QVERIFY(!fixture.page->chargingSection()->timeBox()->isChecked());
        QCOMPARE(mockupName(fixture.page->chargingSection()->preview()->mockup()),
                 QStringLiteral("ChargeIcon"));
    }

    // Makes one change by a box and one by a picker, then reads both through new objects on the
    // reopened store, so a value kept only in memory would be lost.
    void choicesSurviveARestart() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* charged = fixture.page->chargedSection();
        QTest::mouseClick(charged->chargeBox(), Qt::LeftButton, {},
                          QPoint(8, charged->chargeBox()->height() / 2));
        SettingsMBIIconsView* picker = openPicker(fixture.page->dischargingSection());
        QVERIFY(picker != nullptr);
        picker->button(Icon::arrowDownCircle)->click();
        // The first page goes away before the store is flushed and reopened, so it can't react to
        // or write into the reopened suite.
        fixture.page.reset();
        fixture.preferences.suite().sync();

        TestPreferences& preferences = fixture.preferences;
        preferences.reopen();
        CapturingLogSink log;
        // Declared before the page that uses it: locals are destroyed in reverse order, so the
        // settings outlive the page.
        SettingsData settings(preferences.suite(), log.logger(), "1.0");
        SettingsMBIMainView page(settings, fixture.data());
        QVERIFY(!page.chargedSection()->chargeBox()->isChecked());
        QVERIFY(page.chargedSection()->iconBox()->isChecked());
        // The picker's choice is checked in the settings, as the second page is never opened and
        // has no picker.
        QCOMPARE(settings.dischargingIconSelected(), Icon::arrowDownCircle);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included
// afterwards because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSettingsMBIPage)
#include "tst_settingsmbipage.moc"
