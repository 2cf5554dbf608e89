/*
 * Tests the menu bar icon page: its three sections, the rule that one element must stay selected,
 * the icon pickers with their popovers, and the preview pictures. A click, key press or
 * accessibility action changes a preference, and the tests then follow that change to the boxes,
 * the picker, the preview and the status item, which share one settings object in the fixture.
 * What the page or the status item takes over in memory is compared at once, while the redrawn
 * status image and timed resets are polled. The helpers at the top reduce drawables and mockups to
 * plain names, texts and icons that can be compared.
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
#include "MockupWithChargeIconView.h"
#include "MockupWithChargeTimeIconView.h"
#include "MockupWithChargeTimeView.h"
#include "MockupWithChargeView.h"
#include "MockupWithIconView.h"
#include "MockupWithTimeIconView.h"
#include "MockupWithTimeView.h"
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

// Lets QVariant carry the status, which the _data slots need for their columns. The macro
// specialises a Qt template, so it has to stay outside the unnamed namespace below.
Q_DECLARE_METATYPE(BatteryChargingStatus)
Q_DECLARE_METATYPE(Icon)

namespace {

// The icon a layout draws, wherever it sits in it.
std::optional<Icon> iconIn(const Drawable& drawable) {
    // Searches depth first and returns the first icon found. An icon answers for itself, a stack
    // asks its items in order and skips null ones, and other drawables end their branch without a
    // result.
    if (const auto* icon = dynamic_cast<const IconView*>(&drawable)) {
        return icon->icon();
    }
    if (const auto* stack = dynamic_cast<const DrawableStack*>(&drawable)) {
        for (std::size_t index = 0; index < stack->count(); ++index) {
            if (const Drawable* item = stack->item(index)) {
                if (const std::optional<Icon> found = iconIn(*item)) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

// The first type that matches gives the name. A null mockup matches none and gives "none".
// previewSelection() looks for "Charge", "Time" and "Icon" inside these names, so they have to
// keep those parts.
QString mockupName(const SettingsMBIMockupView* mockup) {
    if (dynamic_cast<const MockupWithChargeTimeIconView*>(mockup)) {
        return QStringLiteral("ChargeTimeIcon");
    }
    if (dynamic_cast<const MockupWithChargeIconView*>(mockup)) {
        return QStringLiteral("ChargeIcon");
    }
    if (dynamic_cast<const MockupWithTimeIconView*>(mockup)) {
        return QStringLiteral("TimeIcon");
    }
    if (dynamic_cast<const MockupWithChargeTimeView*>(mockup)) {
        return QStringLiteral("ChargeTime");
    }
    if (dynamic_cast<const MockupWithIconView*>(mockup)) {
        return QStringLiteral("Icon");
    }
    if (dynamic_cast<const MockupWithChargeView*>(mockup)) {
        return QStringLiteral("Charge");
    }
    if (dynamic_cast<const MockupWithTimeView*>(mockup)) {
        return QStringLiteral("Time");
    }
    return QStringLiteral("none");
}

// The texts a layout shows, top to bottom and left to right.
QStringList textsIn(const Drawable& drawable) {
    // Text pieces stay separate, so a charge of 37 percent comes back as "37" and "%". An icon
    // adds nothing to the list.
    if (const auto* text = dynamic_cast<const MenuBarText*>(&drawable)) {
        return {text->text()};
    }
    QStringList texts;
    if (const auto* stack = dynamic_cast<const DrawableStack*>(&drawable)) {
        for (std::size_t index = 0; index < stack->count(); ++index) {
            if (const Drawable* item = stack->item(index)) {
                texts += textsIn(*item);
            }
        }
    }
    return texts;
}

// Statuses other than discharging and charging lead to the charged section, as they do in
// keysOf().
SettingsMBISectionView* section(MBIFixture& fixture, BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return fixture.page->dischargingSection();
    case BatteryChargingStatus::charging:
        return fixture.page->chargingSection();
    default:
        return fixture.page->chargedSection();
    }
}

// Holds references to the constants in PreferenceKeys, so it can be returned by value and the
// addresses of its members are those of the real keys.
struct Keys {
    const PreferenceKey<bool>& icon;
    const PreferenceKey<bool>& charge;
    const PreferenceKey<bool>& time;
};

Keys keysOf(BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return {PreferenceKeys::showIconWhenDischarging, PreferenceKeys::showChargeWhenDischarging,
                PreferenceKeys::showTimeWhenDischarging};
    case BatteryChargingStatus::charging:
        return {PreferenceKeys::showIconWhenCharging, PreferenceKeys::showChargeWhenCharging,
                PreferenceKeys::showTimeWhenCharging};
    default:
        // There is a time key for the charged state as well, although that section has no time
        // box.
        return {PreferenceKeys::showIconWhenCharged, PreferenceKeys::showChargeWhenCharged,
                PreferenceKeys::showTimeWhenCharged};
    }
}

// Clears or ticks a box as the user does: a click, or an assistive technology's toggle action.
void use(QCheckBox* box, bool accessibility) {
    if (!accessibility) {
        // Clicks 8 points from the left, on the box itself. The middle of the widget could lie in
        // the empty part to the right of the label, where a click has no effect.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        return;
    }
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
    // A failure here leaves this helper only; the test that called it goes on.
    QVERIFY(access != nullptr && access->actionInterface() != nullptr);
    QVERIFY(access->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Opens the popover by a click and returns the picker inside it. It gives null when the section's
// icon is switched off, since there is no button then, or when the view shown is not a picker. The
// click also closes an open popover, so this must be called on a closed one.
SettingsMBIIconsView* openPicker(SettingsMBISectionView* section) {
    SettingsMBIPopoverButtonView* button = section->chooseIconButton()->button();
    if (button == nullptr) {
        return nullptr;
    }
    button->click();
    return qobject_cast<SettingsMBIIconsView*>(button->shownView());
}

// Drives every animation from the test: time moves only when the test steps it.
class ManualAnimationClock : public QAnimationDriver {
public:
    // An installed driver replaces the default one for the animations of this thread, until the
    // destructor takes it out again. The object must therefore live as long as the animation under
    // test is being stepped.
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }
    qint64 elapsed() const override { return now_; }
    // Animations that start wait for the event loop before they run.
    void step(int milliseconds) {
        // The order matters: pending events are handled first so that newly started animations are
        // running, then the time moves on, and advance() makes them take up the new time.
        QCoreApplication::processEvents();
        now_ += milliseconds;
        advance();
    }

private:
    qint64 now_ = 0;
};

} // namespace

// Tests that need the page make their own MBIFixture, so no stored choice passes from one to the
// next. The test that changes the appearance sets it back at its end.
class TestSettingsMBI : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageHoldsTheThreeSectionsInOrder() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIMainView& page = *fixture.page;
        QCOMPARE(page.size(), QSize(500, 500));
        QCOMPARE(page.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(page.scrollArea()->widgetResizable());
        // The cast gives null if the content is laid out in some other way, and the positions
        // below would then mean nothing.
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
        // The last entry is left without text because the charged section must not have a time box
        // at all.
        const QStringList timeBoxes{"Show time to empty", "Show time to full", QString()};
        const SettingsMBISectionView* sections[] = {page.dischargingSection(),
                                                    page.chargingSection(), page.chargedSection()};
        for (int index = 0; index < 3; ++index) {
            const SettingsMBISectionView* shown = sections[index];
            // The position in the layout is the position on the page, so nothing may come before
            // or between the sections.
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
            // Both bottoms are last rows inside their widgets, so their difference is the distance
            // itself and no correction by 1 is needed.
            QCOMPARE(choose->geometry().bottom(), shown->iconBox()->geometry().bottom() + 3);
            // right() is the last column inside the box, so 1 is added to get its edge, then the
            // gap of 10. A box at x 15 with a width of 80 has right() 94, and the button must
            // start at 105.
            QCOMPARE(choose->x(), shown->iconBox()->geometry().right() + 1 + 10);
            int controlsRight = 0;
            for (const QWidget* control : {static_cast<const QWidget*>(shown->iconBox()), choose,
                                           static_cast<const QWidget*>(shown->chargeBox()),
                                           static_cast<const QWidget*>(shown->note())}) {
                // Finds the right edge of the widest control, as the gap to the preview is
                // measured from there and not from one fixed control.
                controlsRight = std::max(controlsRight, control->geometry().right() + 1);
            }
            QVERIFY2(shown->preview()->x() - controlsRight >= 25,
                     qPrintable(QString::number(shown->preview()->x() - controlsRight)));
            QVERIFY(shown->caption()->y() > shown->preview()->geometry().bottom());
        }
        // The captions name the sample values, which are fixed and do not follow the battery. The
        // previews below draw the same 37, 78 and 100 percent.
        QCOMPARE(fixture.page->dischargingSection()->caption()->text(),
                 QStringLiteral("Preview 37% and 4:29 to empty"));
        QCOMPARE(fixture.page->chargingSection()->caption()->text(),
                 QStringLiteral("Preview 78% and 0:52 to full"));
        QCOMPARE(fixture.page->chargedSection()->caption()->text(),
                 QStringLiteral("Preview 100% fully charged"));
        // The page is longer than the window: it scrolls.
        QVERIFY(page.scrollArea()->verticalScrollBar()->maximum() > 0);
    }

    void atLeastOneElement_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<QList<bool>>("stored"); // icon, charge, time before
        // An index into the three lists of icon, charge and time, and into the array of boxes in
        // the test.
        QTest::addColumn<int>("cleared");        // 0 icon, 1 charge, 2 time
        QTest::addColumn<bool>("accessibility");
        // True when the box to be cleared is the last one selected, so the page has to put it
        // back.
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
        // The time key is true here, yet the charge counts as alone: the charged section has no
        // time box, so a stored time does not count as an element that is still shown.
        QTest::newRow("charged: the charge left alone")
            << charged << QList<bool>{false, true, true} << 1 << false << true
            << QList<bool>{false, true, true};
        // The same state as far as its boxes go, with the icon on as well. Clearing it is allowed
        // because the charge remains, and the time key keeps its value.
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

    void atLeastOneElement() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(QList<bool>, stored);
        QFETCH(int, cleared);
        QFETCH(bool, accessibility);
        QFETCH(bool, refused);
        QFETCH(QList<bool>, after);

        MBIFixture fixture;
        const Keys keys = keysOf(status);
        const PreferenceKey<bool>* all[] = {&keys.icon, &keys.charge, &keys.time};
        // Written before the page opens, so the boxes start in this state without a click.
        for (int element = 0; element < 3; ++element) {
            fixture.preferences.suite().write(*all[element], stored[element]);
        }
        QVERIFY(fixture.open());
        SettingsMBISectionView* shown = section(fixture, status);
        // The third pointer is null for the charged section, hence the check below before one is
        // used.
        QCheckBox* boxes[] = {shown->iconBox(), shown->chargeBox(), shown->timeBox()};
        QVERIFY(boxes[cleared] != nullptr);
        QVERIFY(boxes[cleared]->isChecked());
        // The note's animation runs on a clock the test moves.
        ManualAnimationClock clock;

        // The clock above is already installed at this point, so a pulse started by the refusal
        // runs on it from its beginning.
        use(boxes[cleared], accessibility);

        // A refused box is ticked again by the time the click or the action returns.
        QCOMPARE(boxes[cleared]->isChecked(), refused);
        for (int element = 0; element < 3; ++element) {
            // The charged section has no time box; its key is never touched.
            if (boxes[element] != nullptr) {
                // Reading through the optional is fine here because each key was written above.
                QCOMPARE(*fixture.preferences.suite().read(*all[element]), after[element]);
                QCOMPARE(boxes[element]->isChecked(), after[element]);
            }
        }
        QCOMPARE(shown->mustNoteBeScaled(), refused);
        if (!refused) {
            // A permitted change gives no pulse, and there is nothing more to look at.
            QCOMPARE(shown->noteEffect()->cyclesStarted(), 0);
            return;
        }
        // Reset 0.1 s later: the note pulses once for each of the two changes, one after the
        // other, each growing to 1.05 and back in two steps of 0.1 s.
        QTRY_VERIFY(!shown->mustNoteBeScaled());
        // The flag has gone up and down again, which asks for two pulses. Animation time has not
        // moved during the wait, so the first is still at its start and the second has yet to
        // begin.
        QCOMPARE(shown->noteEffect()->cyclesStarted(), 1);
        QList<double> scales;
        // Two pulses of two steps of 100 ms take 400 ms. At 390 the effect must still be running,
        // and the loop ends after 89 steps, at 445 ms, which leaves some room for the end to
        // arrive. Each scale is read before the step, so the first sample is the note at rest.
        for (int elapsed = 0; elapsed <= 440; elapsed += 5) {
            scales.append(shown->noteEffect()->scale());
            if (elapsed == 390) {
                QVERIFY(shown->noteEffect()->isRunning());
            }
            clock.step(5);
        }
        QVERIFY(!shown->noteEffect()->isRunning());
        QCOMPARE(shown->noteEffect()->cyclesStarted(), 2);
        QCOMPARE(shown->noteEffect()->scale(), 1.0);
        int peaks = 0;
        bool rising = true;
        for (const double scale : scales) {
            QVERIFY(scale >= 1.0 && scale <= 1.05);
            // Two thresholds keep one peak from being counted several times: after a count at
            // 1.049 or more the scale has to fall to 1.001 or less before the next one counts.
            // Samples such as 1.049, 1.050, 1.049 make one peak.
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
        // Makes sure that start[10] exists before it is read below.
        QVERIFY(scales.end() - start > 10);
        // The samples are 5 ms apart, so start[9] and start[10] lie about 50 ms into the first
        // step of 100 ms, near its middle. With a steady speed both differences would be equal and
        // the check would fail.
        QVERIFY(2 * (start[1] - start[0]) < start[10] - start[9]);
    }

    void clearingTheIconLeavesItsPlaceEmpty() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* discharging = fixture.page->dischargingSection();
        // Remembered to show later that the controls do not move when the button gives way to the
        // placeholder.
        const QRect place = discharging->chooseIconButton()->geometry();
        QVERIFY(discharging->chooseIconButton()->button() != nullptr);
        // All three elements are shown at first, so the status item starts with the layout for
        // charge, time and icon.
        QVERIFY(dynamic_cast<const MenuBarChargeTimeIconView*>(
                    fixture.menuBarItem->content()->body().get()) != nullptr);
        // The counter at this moment; a higher value later means that the status item was drawn
        // again.
        const int writes = fixture.statusItem.imageWrites;

        QTest::mouseClick(discharging->iconBox(), Qt::LeftButton, {},
                          QPoint(8, discharging->iconBox()->height() / 2));

        QCOMPARE(*fixture.preferences.suite().read(PreferenceKeys::showIconWhenDischarging), false);
        ChooseIconButtonView* choose = discharging->chooseIconButton();
        // The button is gone and not just hidden. Code that uses button() must expect null while
        // the icon is off.
        QVERIFY(choose->button() == nullptr);
        QVERIFY(choose->placeholder() != nullptr);
        QVERIFY(choose->placeholder()->isVisible());
        QCOMPARE(choose->placeholder()->size(), QSize(52, 28));
        QCOMPARE(choose->geometry(), place);
        // The status item drops the icon at once.
        const std::unique_ptr<Drawable> body = fixture.menuBarItem->content()->body();
        QVERIFY(dynamic_cast<const MenuBarChargeTimeView*>(body.get()) != nullptr);
        // The layout's type says that it has no icon, and the search confirms that none is nested
        // in it.
        QVERIFY(!iconIn(*body));
        // The content has changed already, but the image may be written a little later, so this
        // one is polled.
        QTRY_VERIFY(fixture.statusItem.imageWrites > writes);
        QCOMPARE(mockupName(discharging->preview()->mockup()), QStringLiteral("ChargeTime"));

        // Ticking it again brings the button back.
        QTest::mouseClick(discharging->iconBox(), Qt::LeftButton, {},
                          QPoint(8, discharging->iconBox()->height() / 2));
        // Asked for again, because the button from the start of the test did not survive the time
        // without an icon.
        QVERIFY(choose->button() != nullptr);
        QVERIFY(choose->button()->isVisible());
        QVERIFY(choose->placeholder() == nullptr);
    }

    void pageFollowsAnotherWriter() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        // Goes to the preferences directly, past the box, as a second writer would.
        fixture.preferences.suite().write(PreferenceKeys::showTimeWhenCharging, false);
        QVERIFY(!fixture.page->chargingSection()->timeBox()->isChecked());
        // With the time gone, the icon and the charge remain, and the preview must have been
        // rebuilt for them.
        QCOMPARE(mockupName(fixture.page->chargingSection()->preview()->mockup()),
                 QStringLiteral("ChargeIcon"));
    }

    void choicesSurviveARestart() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* charged = fixture.page->chargedSection();
        // Turns the charge off, which is allowed because the charged section still shows its icon.
        QTest::mouseClick(charged->chargeBox(), Qt::LeftButton, {},
                          QPoint(8, charged->chargeBox()->height() / 2));
        SettingsMBIIconsView* picker = openPicker(fixture.page->dischargingSection());
        QVERIFY(picker != nullptr);
        picker->button(Icon::arrowDownCircle)->click();
        // The page goes first, then the preferences are written out, and only then reopened. This
        // way the values below come from the store and not from a page that is still alive.
        fixture.page.reset();
        fixture.preferences.suite().sync();

        TestPreferences& preferences = fixture.preferences;
        preferences.reopen();
        CapturingLogSink log;
        // A second settings object on the reopened preferences, so nothing held in memory by the
        // first can answer for it.
        SettingsData settings(preferences.suite(), log.logger(), "1.0");
        SettingsMBIMainView page(settings, fixture.data());
        QVERIFY(!page.chargedSection()->chargeBox()->isChecked());
        QVERIFY(page.chargedSection()->iconBox()->isChecked());
        QCOMPARE(settings.dischargingIconSelected(), Icon::arrowDownCircle);
    }

    void pickingBoltWhileCharging() {
        MBIFixture fixture;
        // The status item follows the live status, so it has to be charging to show the icon
        // chosen below. The section's own picker and preview would not need this.
        fixture.data().setChargingStatus(BatteryChargingStatus::charging);
        QVERIFY(fixture.open());
        SettingsMBISectionView* charging = fixture.page->chargingSection();
        SettingsMBIPopoverButtonView* choose = charging->chooseIconButton()->button();
        SettingsMBIIconsView* picker = openPicker(charging);
        QVERIFY(picker != nullptr);
        // The choice when nothing is stored, and the one that must give way to the new icon.
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        QVERIFY(picker->button(Icon::battery1V)->isChecked());
        const int writes = fixture.statusItem.imageWrites;

        QTest::mouseClick(picker->button(Icon::bolt), Qt::LeftButton);

        // Goes through the whole list, as the old choice must be dropped in the state, the
        // highlight and the checked flag alike.
        for (const Icon icon : ChargingIconsAvailable::shared().list) {
            QCOMPARE(picker->state(icon),
                     icon == Icon::bolt ? ButtonState::selected : ButtonState::none);
            QCOMPARE(picker->button(icon)->highlightOpacity(), icon == Icon::bolt ? 1.0 : 0.0);
            QCOMPARE(picker->button(icon)->isChecked(), icon == Icon::bolt);
        }
        QCOMPARE(fixture.settings->chargingIconSelected(), Icon::bolt);
        // The icon is stored as a JSON string, with its quotation marks: six bytes for a name of
        // four letters.
        QCOMPARE(fixture.preferences.suite().read(PreferenceKeys::chargingIconSelected),
                 std::optional<QByteArray>("\"bolt\""));
        // One choice must arrive in three places: the choose button, the section's preview and the
        // status item.
        QCOMPARE(iconIn(choose->iconView()), Icon::bolt);
        QCOMPARE(iconIn(charging->preview()->mockup()->itemView()), Icon::bolt);
        QCOMPARE(iconIn(*fixture.menuBarItem->content()->body()), Icon::bolt);
        QTRY_VERIFY(fixture.statusItem.imageWrites > writes);
        QCOMPARE(choose->accessibleDescription(), QStringLiteral("Bolt"));
        // The popover stays open for another choice; the other states keep theirs.
        QVERIFY(choose->popover() != nullptr && choose->popover()->isVisible());
        QCOMPARE(fixture.settings->dischargingIconSelected(), Icon::battery1V);
        QCOMPARE(fixture.settings->chargedIconSelected(), Icon::battery1V);
    }

    void hoverKeepsTheSelection() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIIconsView* picker = openPicker(fixture.page->chargedSection());
        QVERIFY(picker != nullptr);
        // Sends the events straight to the button, so the result does not depend on where the real
        // pointer is. sendEvent() delivers at once and does not take the event over, so a local
        // object is enough.
        const auto hover = [](QWidget* button, bool inside) {
            if (inside) {
                QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)));
                QApplication::sendEvent(button, &enter);
            } else {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(button, &leave);
            }
        };
        hover(picker->button(Icon::battery1V), true);
        // Selected outranks hovered: the pointer neither changes the state on entering nor clears
        // it on leaving.
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        hover(picker->button(Icon::battery1V), false);
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        QCOMPARE(picker->button(Icon::battery1V)->highlightOpacity(), 1.0);

        hover(picker->button(Icon::boltFill), true);
        QCOMPARE(picker->state(Icon::boltFill), ButtonState::hovered);
        // A hovered icon is highlighted as strongly as the selected one; only the state tells them
        // apart.
        QCOMPARE(picker->button(Icon::boltFill)->highlightOpacity(), 1.0);
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        hover(picker->button(Icon::boltFill), false);
        QCOMPARE(picker->state(Icon::boltFill), ButtonState::none);
        QCOMPARE(picker->button(Icon::boltFill)->highlightOpacity(), 0.0);
        // Hovering over another icon has not stored it.
        QCOMPARE(fixture.settings->chargedIconSelected(), Icon::battery1V);
    }

    void chooseButtonOpensAndCloses() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIPopoverButtonView* button =
            fixture.page->dischargingSection()->chooseIconButton()->button();
        // The size is needed below: the middle of the bottom edge of a 52 by 28 button is the
        // point (26, 28).
        QCOMPARE(button->size(), QSize(52, 28));
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));

        // First click: open, with the cross.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->popover() != nullptr && button->popover()->isVisible());
        // isShown() stays true as long as the popover is open, while the mark of a fresh tap must
        // already be gone when the click returns.
        QVERIFY(button->isShown());
        QVERIFY(!button->justTapped());
        QCOMPARE(button->symbolName(), QStringLiteral("xmark"));
        QVERIFY(qobject_cast<SettingsMBIDischargingIconsView*>(button->shownView()) != nullptr);
        // The arrow points at the middle of the button's bottom edge.
        QCOMPARE(button->popover()->mapToGlobal(button->popover()->arrowTip()),
                 button->mapToGlobal(QPoint(26, 28)));

        // Second click: closed, and it stays closed after the check.
        button->click();
        // The popover may be deleted or merely hidden by now; both count as closed.
        QVERIFY(button->popover() == nullptr || !button->popover()->isVisible());
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));
        // Longer than the 0.1 s after which the button checks its state, so a popover that wrongly
        // opened again would be seen.
        QTest::qWait(150);
        QVERIFY(!button->isShown());
        QVERIFY(!button->showPopover());

        // A click outside the popover closes it; the chevron comes back 0.1 s later.
        button->click();
        MoreInfoPopover* popover = button->popover();
        QVERIFY(popover != nullptr && popover->isVisible());
        // The point lies to the left of and above the popover. The event is still sent to the
        // popover, which decides for itself that the click was outside.
        QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(!popover->isVisible());
        // The request to show the popover falls at once, but the cross stays until the delayed
        // check. That gap is what lets a click on the button be told from a fresh one.
        QVERIFY(!button->showPopover());
        QCOMPARE(button->symbolName(), QStringLiteral("xmark"));
        QTRY_COMPARE(button->symbolName(), QStringLiteral("chevron.down"));

        // The desktop may close the popover before the click on the button arrives: the click
        // then only closes it, and it does not open again.
        button->click();
        QVERIFY(button->popover() != nullptr && button->popover()->isVisible());
        // Takes the part of the desktop, which closes the popover before the button hears of the
        // click.
        button->popover()->hide();
        button->click();
        QTest::qWait(150);
        // Had the click been taken for a new one, the popover would be open again by now.
        QVERIFY(!button->isShown());
        QVERIFY(!button->showPopover());
        QVERIFY(button->popover() == nullptr || !button->popover()->isVisible());
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));

        // And the next click opens it, with a picker that starts afresh.
        button->click();
        QVERIFY(button->popover() != nullptr && button->popover()->isVisible());
        QCOMPARE(button->symbolName(), QStringLiteral("xmark"));
    }

    void pickersOpenInFullOnTheScreen() {
        // A settings window low on the screen: the tallest picker would run off its bottom.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const BatteryChargingStatus status :
             {BatteryChargingStatus::charging, BatteryChargingStatus::charged}) {
            MBIFixture fixture;
            fixture.build();
            // Puts the lower edge of the 500 point page on the lower edge of the screen. With a
            // screen from 0 to bottom() 1079 the page is moved to y 580.
            fixture.page->move(screen.left(), screen.bottom() + 1 - 500);
            QVERIFY(fixture.open());
            SettingsMBIPopoverButtonView* button =
                section(fixture, status)->chooseIconButton()->button();
            // The point the arrow should meet, in screen coordinates, taken before the click
            // because opening may scroll the page.
            const QPoint before = button->popoverAnchor();
            button->click();
            MoreInfoPopover* popover = button->popover();
            QVERIFY(popover != nullptr && popover->isVisible());
            // The message gives the popover's position and size, as the result depends on the
            // screen the test runs on.
            QVERIFY2(screen.contains(popover->geometry()), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                          .arg(popover->x())
                                                                          .arg(popover->y())
                                                                          .arg(popover->width())
                                                                          .arg(popover->height())));
            // The page scrolled the button up where it could, and the arrow still points at it
            // when that was enough.
            QVERIFY(button->popoverAnchor().y() <= before.y());
            // When scrolling did not make enough room, the arrow may miss the button. The popover
            // must then sit as low as it can, 4 points above the last row: at 1075 for a screen
            // with bottom() 1079.
            if (popover->mapToGlobal(popover->arrowTip()) != button->popoverAnchor()) {
                QCOMPARE(popover->geometry().bottom(), screen.bottom() - 4);
            }
        }
    }

    void chooseButtonPlateFollowsThePointer() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIPopoverButtonView* button =
            fixture.page->chargingSection()->chooseIconButton()->button();
        // Half strength at rest and full strength under the pointer.
        QCOMPARE(button->plateOpacity(), 0.5);
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)));
        QApplication::sendEvent(button, &enter);
        QVERIFY(button->onHovering());
        QCOMPARE(button->plateOpacity(), 1.0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(button->plateOpacity(), 0.5);
        // The icon is the state's selected one at the sample charge.
        const auto* icon = dynamic_cast<const IconView*>(&button->iconView());
        QVERIFY(icon != nullptr);
        QCOMPARE(icon->icon(), Icon::battery1V);
        // The sample value of the charging section, not the charge of the battery in the fixture.
        QCOMPARE(icon->charge(), 78.0);
    }

    // "rows" is the number of buttons in each visible row from top to bottom, across the grids,
    // and "wellWidths" has one entry for each grid. The discharging rows 4, 4, 6 and 6 stand for
    // 20 icons in two grids. A row of six buttons takes 6 * 32 + 5 * 5 = 217 points, which leaves
    // 20 beside it in a well of 237.
    void pickersOfferTheirLists_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("wellWidths");
        const QStringList dynamicAndStatic{
            "Dymanic icons", "Level changes according battery charge %", "Static icons",
            "Do not change according battery charge %"};
        QTest::newRow("discharging") << BatteryChargingStatus::discharging << QList<int>{4, 4, 6, 6}
                                     << dynamicAndStatic << QList<int>{230, 237};
        QTest::newRow("charging") << BatteryChargingStatus::charging << QList<int>{6, 6, 6, 6, 6, 6}
                                  << dynamicAndStatic << QList<int>{237, 237};
        QTest::newRow("charged") << BatteryChargingStatus::charged << QList<int>{6, 6, 4, 6, 6}
                                 << QStringList{"Static icons",
                                                "Do not change while battery is fully charged"}
                                 << QList<int>{237};
    }

    void pickersOfferTheirLists() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, wellWidths);
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIIconsView* picker = openPicker(section(fixture, status));
        QVERIFY(picker != nullptr);
        QCOMPARE(picker->status(), status);
        // Refers to the shared list and makes no copy. The final branch is the charged list, the
        // one status left among the rows.
        const std::vector<Icon>& list =
            status == BatteryChargingStatus::discharging ? DischargingIconsAvailable::shared().list
            : status == BatteryChargingStatus::charging  ? ChargingIconsAvailable::shared().list
                                                         : ChargedIconsAvailable::shared().list;
        // Compares the order as well as the contents; the row count below walks the same list.
        QCOMPARE(picker->offeredIcons(), list);
        // Appearing set every offered icon idle but the selected one.
        QCOMPARE(picker->iconButtons().size(), list.size());

        QStringList shown;
        for (const QLabel* label : picker->findChildren<QLabel*>()) {
            shown.append(label->text());
        }
        QCOMPARE(shown, texts);
        const QList<QLabel*> labels = picker->findChildren<QLabel*>();
        for (int index = 0; index < labels.size(); ++index) {
            // Labels come in pairs, a title of 13 pixels followed by its explanation of 10.
            QCOMPARE(labels[index]->font().pixelSize(), index % 2 == 0 ? 13 : 10);
        }

        // Rows of 32 point buttons 5 apart, in the order of the list.
        QList<int> counted;
        // No button lies at -1, so the first one always opens a row and counted is not empty when
        // last() is used.
        int previousY = -1;
        int previousRight = 0;
        for (const Icon icon : list) {
            const QWidget* button = picker->button(icon);
            QCOMPARE(button->size(), QSize(32, 32));
            // Mapped to the picker, because buttons of different grids have different parents and
            // their own y values could not be compared.
            const QPoint at = button->mapTo(picker, QPoint(0, 0));
            // A new y begins a new row, while the same y means the next button in this one, which
            // must start 5 points after the last edge. For the discharging list this builds 4,
            // then 4, 4, then 4, 4, 6 and at last 4, 4, 6, 6.
            if (at.y() != previousY) {
                counted.append(1);
                previousY = at.y();
            } else {
                ++counted.last();
                QCOMPARE(at.x() - previousRight, 5);
            }
            previousRight = at.x() + 32;
        }
        QCOMPARE(counted, rows);

        QList<int> widths;
        for (const MakeBackgroundChoseIcons* well :
             picker->findChildren<MakeBackgroundChoseIcons*>()) {
            widths.append(well->width());
        }
        QCOMPARE(widths, wellWidths);
        // The first button of the discharging picker's first grid is 5 points in, the others 15.
        const QWidget* first = picker->button(list.front());
        QCOMPARE(first->x(), status == BatteryChargingStatus::discharging ? 5 : 15);
        QCOMPARE(first->y(), 5);
    }

    void iconButtonsSpeakAndWorkFromTheKeyboard() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* discharging = fixture.page->dischargingSection();
        // The name contains the state, because the three sections have the same kind of button and
        // would otherwise sound alike.
        QCOMPARE(discharging->chooseIconButton()->button()->accessibleName(),
                 QStringLiteral("Choose icon when discharging"));
        QCOMPARE(discharging->iconBox()->accessibleDescription(),
                 QStringLiteral("When discharging"));

        SettingsMBIPopoverButtonView* choose = discharging->chooseIconButton()->button();
        // An assistive technology presses the button; so does the space bar.
        QAccessibleInterface* chooseAccess = QAccessible::queryAccessibleInterface(choose);
        QVERIFY(chooseAccess != nullptr && chooseAccess->actionInterface() != nullptr);
        chooseAccess->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(choose->popover() != nullptr && choose->popover()->isVisible());
        choose->click();
        // Closing settles after a short delay. Waiting for it lets the space bar start from a
        // closed button, as a press in between could be taken for part of the closing.
        QTRY_VERIFY(!choose->isShown());
        choose->setFocus();
        QTest::keyClick(choose, Qt::Key_Space);
        auto* picker = qobject_cast<SettingsMBIIconsView*>(choose->shownView());
        QVERIFY(picker != nullptr);
        QCOMPARE(choose->popover()->accessibleName(),
                 QStringLiteral("Choose icon when discharging"));
        QCOMPARE(picker->button(Icon::battery1V)->accessibleName(),
                 QStringLiteral("Battery, vertical"));
        QCOMPARE(picker->button(Icon::arrowshapeDownFill)->accessibleName(),
                 QStringLiteral("Filled block arrow down"));
        for (const Icon icon : picker->offeredIcons()) {
            // Every icon in the list needs a spoken name, since the buttons show a picture and no
            // text.
            QVERIFY(!picker->button(icon)->accessibleName().isEmpty());
        }
        // The keyboard starts on the selected icon and moves through the grid.
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::battery1V));
        // Right goes to the next button of the row and Down to the row below. The icons expected
        // here follow from the order of the list and the length of the rows, so a change to either
        // changes them too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::battery1H));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::battery2HInverted));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::arrowDownSquareFill));
        // Space chooses the icon that has the focus; Return does the same below, after Left has
        // moved the focus back by one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(fixture.settings->dischargingIconSelected(), Icon::arrowDownSquareFill);
        QCOMPARE(picker->state(Icon::arrowDownSquareFill), ButtonState::selected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fixture.settings->dischargingIconSelected(), Icon::arrowDownSquare);

        // An assistive technology toggles a button instead of clicking it: it selects too, also
        // when it toggles the selected one.
        for (const Icon icon : {Icon::battery2VBlack, Icon::battery2VBlack}) {
            QAccessibleInterface* access =
                QAccessible::queryAccessibleInterface(picker->button(icon));
            QVERIFY(access != nullptr && access->actionInterface() != nullptr);
            access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            // The second round toggles an icon that is already checked. An ordinary checkable
            // button would switch off; here it has to stay chosen, in the settings, on the button
            // and in the state that is reported.
            QCOMPARE(fixture.settings->dischargingIconSelected(), icon);
            QVERIFY(picker->button(icon)->isChecked());
            QVERIFY(access->state().checked);
            QVERIFY(!picker->button(Icon::arrowDownSquare)->isChecked());
        }

        // Escape closes the popover and the chevron comes back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(choose->popover() == nullptr || !choose->popover()->isVisible());
        QTRY_COMPARE(choose->symbolName(), QStringLiteral("chevron.down"));
    }

    void previewSelection_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("texts");
        // The boxes for icon, charge and time, and the layout they should lead to, by the names of
        // mockupName().
        struct Row {
            bool i, c, t;
            const char* layout;
        };
        // The first matching row of the status item's rule, on the sample values.
        const Row moving[] = {
            {true, true, true, "ChargeTimeIcon"}, {true, true, false, "ChargeIcon"},
            {true, false, true, "TimeIcon"},      {false, true, true, "ChargeTime"},
            {true, false, false, "Icon"},         {false, true, false, "Charge"},
            {false, false, true, "Time"},         {false, false, false, "Time"}};
        // Both moving states use the same eight rows and differ in their sample charge and time,
        // which makes 16 rows of data.
        for (const auto& [status, charge, time] :
             {std::tuple{BatteryChargingStatus::discharging, "37", "4:29"},
              std::tuple{BatteryChargingStatus::charging, "78", "0:52"}}) {
            for (const Row& row : moving) {
                QStringList texts;
                const QString layout = QString::fromLatin1(row.layout);
                // The expected texts follow from the layout's name. "ChargeTimeIcon" gives "37",
                // "%" and "4:29" while discharging, and "Icon" gives none. With nothing selected
                // the layout is "Time", so the time is still expected.
                if (layout.contains(QLatin1String("Charge"))) {
                    texts << QString::fromLatin1(charge) << QStringLiteral("%");
                }
                if (layout.contains(QLatin1String("Time"))) {
                    texts << QString::fromLatin1(time);
                }
                QTest::addRow("%s %d%d%d", charge, row.i, row.c, row.t)
                    << status << row.i << row.c << row.t << layout << texts;
            }
        }
        // Fully charged: the time is never consulted, and the charge reads 100.
        const QStringList full{"100", "%"};
        // Runs each combination with the time off and on and expects the same result both times.
        for (const bool t : {false, true}) {
            QTest::addRow("charged 11%d", t) << BatteryChargingStatus::charged << true << true << t
                                             << QStringLiteral("ChargeIcon") << full;
            QTest::addRow("charged 10%d", t) << BatteryChargingStatus::charged << true << false << t
                                             << QStringLiteral("Icon") << QStringList();
            QTest::addRow("charged 01%d", t) << BatteryChargingStatus::charged << false << true << t
                                             << QStringLiteral("Charge") << full;
            // With neither icon nor charge selected the charged state falls back to the charge,
            // where the moving states fall back to the time.
            QTest::addRow("charged 00%d", t) << BatteryChargingStatus::charged << false << false
                                             << t << QStringLiteral("Charge") << full;
        }
    }

    void previewSelection() {
        QFETCH(BatteryChargingStatus, status);
        QFETCH(bool, icon);
        QFETCH(bool, charge);
        QFETCH(bool, time);
        QFETCH(QString, layout);
        QFETCH(QStringList, texts);
        MBIFixture fixture;
        // Different from the icon of the other two states, so the test can tell whether the
        // preview took the icon that belongs to its own state.
        fixture.settings->setChargedIconSelected(Icon::boltCircle);
        // Made directly from the three flags, without the page, so combinations that the boxes
        // would refuse can be tried too.
        SettingsMBISelectedMockupView preview(icon, charge, time, status, *fixture.settings,
                                              fixture.data());
        QCOMPARE(mockupName(preview.mockup()), layout);
        const Drawable& item = preview.mockup()->itemView();
        QCOMPARE(textsIn(item), texts);
        const std::optional<Icon> drawn = iconIn(item);
        // An icon must be found exactly when the layout's name has one in it.
        QCOMPARE(drawn.has_value(), layout.contains(QLatin1String("Icon")));
        if (drawn) {
            QCOMPARE(*drawn,
                     status == BatteryChargingStatus::charged ? Icon::boltCircle : Icon::battery1V);
        }
        // The same views as the status item, on the panel of the picture, 5 left of and 7 above
        // its centre, at least 22 high.
        const QRectF at = preview.mockup()->itemRect();
        QCOMPARE(preview.mockup()->size(), QSize(200, 60));
        // The centre of the 200 by 60 picture is (100, 30); 5 to the left and 7 up gives (95, 23).
        QCOMPARE(at.center(), QPointF(95, 23));
    }

    void previewPictureFollowsTheAppearance() {
        for (const bool dark : {false, true}) {
            // Has to come first, as the picture and the panel colour below are both asked for
            // under the current appearance.
            SettingsTestSupport::setDarkAppearance(dark);
            const QString resource = SettingsMBIMockupView::pictureResource();
            QCOMPARE(resource, dark ? QStringLiteral(":/images/mockupMenuBarPreview.dark.svg")
                                    : QStringLiteral(":/images/mockupMenuBarPreview.light.svg"));
            QSvgRenderer picture(resource);
            QVERIFY(picture.isValid());
            QCOMPARE(picture.defaultSize(), QSize(200, 60));
            // The item's text keeps its contrast on the picture's panel.
            const QColor panel = SettingsMBIMockupView::panelColor();
            const QColor text =
                MenuBarContentImage::textColor(panel, dark ? Appearance::dark : Appearance::light);
            // Lightness runs from 0 to 255, so a distance above 150 puts one of the two clearly on
            // the dark side and the other on the light side.
            QVERIFY(std::abs(panel.lightness() - text.lightness()) > 150);
            // The panel under the item is the colour the text was chosen for.
            QImage drawn(QSize(200, 60) * 2, QImage::Format_ARGB32_Premultiplied);
            // The image has 400 by 120 pixels but is painted in units of the picture, 200 by 60.
            drawn.setDevicePixelRatio(2);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            picture.render(&painter, QRectF(0, 0, 200, 60));
            // Painting is finished before the pixels are read.
            painter.end();
            // The centre of the item at (95, 23) is the pixel (190, 46) at double size. The
            // picture is drawn without the item, so the panel itself is visible there.
            QCOMPARE(QColor(drawn.pixel(2 * 95, 2 * 23)).rgb(), panel.rgb());
        }
        // Back to light, so the tests after this one do not inherit the dark appearance.
        SettingsTestSupport::setDarkAppearance(false);
    }

    void previewIconAtTheSampleCharge() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        // Each section with its own sample charge, as named in its caption.
        const std::pair<SettingsMBISectionView*, double> samples[] = {
            {fixture.page->dischargingSection(), 37.0},
            {fixture.page->chargingSection(), 78.0},
            {fixture.page->chargedSection(), 100.0}};
        for (const auto& [shown, charge] : samples) {
            const auto* stack =
                dynamic_cast<const DrawableStack*>(&shown->preview()->mockup()->itemView());
            QVERIFY(stack != nullptr);
            // The icon is the last item of the layout, after any texts.
            const Drawable* last = stack->item(stack->count() - 1);
            const auto* iconView = dynamic_cast<const MenuBarIconView*>(last);
            QVERIFY(iconView != nullptr);
            // The item in the stack is a frame around the icon; the charge and the status belong
            // to the drawing inside it.
            const auto* drawn = dynamic_cast<const IconView*>(&iconView->icon());
            QVERIFY(drawn != nullptr);
            // The charge is the section's sample, but the status comes from the live battery. The
            // charging and charged previews therefore also report discharging here.
            QCOMPARE(drawn->charge(), charge);
            // The live status colours the glyph: the battery is discharging.
            QCOMPARE(drawn->status(), BatteryChargingStatus::discharging);
        }
    }
};

QTEST_MAIN(TestSettingsMBI)
#include "tst_settingsmbi.moc"
