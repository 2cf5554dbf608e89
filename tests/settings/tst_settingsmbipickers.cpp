/*
 * Drives the choose buttons, the popovers they open and the icon pickers inside, with mouse,
 * keyboard, hover events and accessibility actions. A test opens the page through MBIFixture, gets
 * a picker from openPicker() or by clicking the section's button, and then compares the picker
 * with the settings, the preferences, the mockup and the menu bar item. Opening and choosing take
 * effect at once. Closing has a second phase: the popover hides first, and the button's own state
 * and chevron follow when its dismiss check fires, so tests that reopen or read the symbol have to
 * wait for that.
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

// Needed for the data table below, whose cells travel as QVariant and whose first column holds a
// status.
Q_DECLARE_METATYPE(BatteryChargingStatus)
Q_DECLARE_METATYPE(Icon)

using namespace MBITest;

// The choose buttons, their popovers and the icon pickers.
class TestSettingsMBIPickers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Follows one choice from the click to the places that show it: the picker, the settings, the
    // stored bytes, the choose button, the mockup and the menu bar item.
    void pickingBoltWhileCharging() {
        MBIFixture fixture;
        // Set before open() so that the menu bar item shows the charging state. Otherwise a choice
        // for charging would not appear in its content.
        fixture.data().setChargingStatus(BatteryChargingStatus::charging);
        QVERIFY(fixture.open());
        SettingsMBISectionView* charging = fixture.page->chargingSection();
        SettingsMBIPopoverButtonView* choose = charging->chooseIconButton()->button();
        SettingsMBIIconsView* picker = openPicker(charging);
        QVERIFY(picker != nullptr);
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        QVERIFY(picker->button(Icon::battery1V)->isChecked());
        // Only a count above this one proves that the click itself led to a write to the status
        // item.
        const int writes = fixture.statusItem.contentWrites;

        QTest::mouseClick(picker->button(Icon::bolt), Qt::LeftButton);

        // Goes through the whole list and not just the two icons involved, so a second selected
        // button or a highlight left behind would be found.
        for (const Icon icon : ChargingIconsAvailable::shared().list) {
            QCOMPARE(picker->state(icon),
                     icon == Icon::bolt ? ButtonState::selected : ButtonState::none);
            QCOMPARE(picker->button(icon)->highlightOpacity(), icon == Icon::bolt ? 1.0 : 0.0);
            QCOMPARE(picker->button(icon)->isChecked(), icon == Icon::bolt);
        }
        QCOMPARE(fixture.settings->chargingIconSelected(), Icon::bolt);
        // The stored bytes include the quotation marks: the value is the name as a quoted string
        // of six characters, not the bare four letters.
        QCOMPARE(fixture.preferences.suite().read(PreferenceKeys::chargingIconSelected),
                 std::optional<QByteArray>("\"bolt\""));
        QCOMPARE(iconIn(choose->iconView()), Icon::bolt);
        QCOMPARE(iconIn(charging->preview()->mockup()->itemView()), Icon::bolt);
        QCOMPARE(iconIn(*fixture.menuBarItem->content()->body()), Icon::bolt);
        // The content already holds the new icon; the write to the status item may need the event
        // loop, so it is awaited.
        QTRY_VERIFY(fixture.statusItem.contentWrites > writes);
        QCOMPARE(choose->accessibleDescription(), QStringLiteral("Bolt"));
        // The popover stays open for another choice; the other states keep theirs.
        QVERIFY(choose->popover() != nullptr && choose->popover()->isVisible());
        // The three states keep separate selections, so a choice made for charging must not change
        // the other two.
        QCOMPARE(fixture.settings->dischargingIconSelected(), Icon::battery1V);
        QCOMPARE(fixture.settings->chargedIconSelected(), Icon::battery1V);
    }

    // Hovering is a passing state that must neither replace the selected one nor reach the
    // settings. The selected button keeps its full highlight when the pointer leaves, any other
    // goes back to none.
    void hoverKeepsTheSelection() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIIconsView* picker = openPicker(fixture.page->chargedSection());
        QVERIFY(picker != nullptr);
        // Sends the enter and leave events straight to the button. The result can be read as soon
        // as sendEvent returns, and the real pointer plays no part.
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
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        hover(picker->button(Icon::battery1V), false);
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        QCOMPARE(picker->button(Icon::battery1V)->highlightOpacity(), 1.0);

        hover(picker->button(Icon::boltFill), true);
        QCOMPARE(picker->state(Icon::boltFill), ButtonState::hovered);
        QCOMPARE(picker->button(Icon::boltFill)->highlightOpacity(), 1.0);
        // Hovering one button must not touch the state of another, so here two buttons are
        // highlighted at once, for different reasons.
        QCOMPARE(picker->state(Icon::battery1V), ButtonState::selected);
        hover(picker->button(Icon::boltFill), false);
        QCOMPARE(picker->state(Icon::boltFill), ButtonState::none);
        QCOMPARE(picker->button(Icon::boltFill)->highlightOpacity(), 0.0);
        QCOMPARE(fixture.settings->chargedIconSelected(), Icon::battery1V);
    }

    // Goes through the ways to close the popover in one sitting: a second click, a click outside,
    // and a popover that was hidden before the click arrived. The steps build on each other, as
    // each starts from the state the previous one left.
    void chooseButtonOpensAndCloses() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIPopoverButtonView* button =
            fixture.page->dischargingSection()->chooseIconButton()->button();
        // The arrow check further down rests on this size: half of 52 is 26, and 28 is the row
        // just below the button's last one.
        QCOMPARE(button->size(), QSize(52, 28));
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));

        // First click: open, with the cross.
        QTest::mouseClick(button, Qt::LeftButton);
        // The null test comes first because a closed button may have no popover at all; later
        // checks accept either a null or a hidden one as closed.
        QVERIFY(button->popover() != nullptr && button->popover()->isVisible());
        QVERIFY(button->isShown());
        QVERIFY(!button->justTapped());
        QCOMPARE(button->symbolName(), QStringLiteral("xmark"));
        QVERIFY(qobject_cast<SettingsMBIDischargingIconsView*>(button->shownView()) != nullptr);
        // The arrow points at the middle of the button's bottom edge.
        QCOMPARE(button->popover()->mapToGlobal(button->popover()->arrowTip()),
                 button->mapToGlobal(QPoint(26, 28)));

        // Second click: closed, and it stays closed after the check.
        QSignalSpy checked(&button->dismissCheck(), &QTimer::timeout);
        // No event loop has run since the popover opened, so the timeout awaited below comes after
        // this click.
        button->click();
        QVERIFY(button->popover() == nullptr || !button->popover()->isVisible());
        QCOMPARE(button->symbolName(), QStringLiteral("chevron.down"));
        // Runs the event loop until the dismiss check fires. Only the state after it tells whether
        // the second click really closed the popover or whether the check opened it again.
        QVERIFY(checked.wait());
        QVERIFY(!button->isShown());
        QVERIFY(!button->showPopover());

        // A click outside the popover closes it; the chevron comes back 0.1 s later.
        button->click();
        // The pointer is used again after the popover has closed, so closing may hide the object
        // but must not destroy it on the spot.
        MoreInfoPopover* popover = button->popover();
        QVERIFY(popover != nullptr && popover->isVisible());
        // The event is sent to the popover itself, at a point 20 pixels left of and above its
        // corner. The popover has to recognise the press as outside and close.
        QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(!popover->isVisible());
        QVERIFY(!button->showPopover());
        // The popover is gone, yet the cross still shows: the symbol changes only with the later
        // check, and the next line waits for it.
        QCOMPARE(button->symbolName(), QStringLiteral("xmark"));
        QTRY_COMPARE(button->symbolName(), QStringLiteral("chevron.down"));

        // The desktop may close the popover before the click on the button arrives: the click
        // then only closes it, and it does not open again.
        button->click();
        QVERIFY(button->popover() != nullptr && button->popover()->isVisible());
        // Hides the popover without the button being clicked, as the desktop would. The click that
        // follows finds a hidden popover and must count as the closing click, not as a new
        // opening.
        button->popover()->hide();
        button->click();
        // Drops the timeouts recorded for the earlier closings, so the spy holds only what belongs
        // to this one.
        checked.clear();
        QVERIFY(checked.wait());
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
        // These two pickers are the tallest, with six and five rows of icons against four for
        // discharging. Each gets a new fixture, so the scrolling done for one doesn't help the
        // other.
        for (const BatteryChargingStatus status :
             {BatteryChargingStatus::charging, BatteryChargingStatus::charged}) {
            MBIFixture fixture;
            // Builds the page without opening it, so that it can be moved first and its popover
            // position is worked out from the low place.
            fixture.build();
            // QRect::bottom() is the last row inside, hence the 1. With a bottom of 1079 the page
            // goes to 580 and its 500 rows end at 1079.
            fixture.page->move(screen.left(), screen.bottom() + 1 - 500);
            QVERIFY(fixture.open());
            SettingsMBIPopoverButtonView* button =
                section(fixture, status)->chooseIconButton()->button();
            // Taken before the click, because opening may scroll the page and move the button.
            const QPoint before = button->popoverAnchor();
            button->click();
            MoreInfoPopover* popover = button->popover();
            QVERIFY(popover != nullptr && popover->isVisible());
            // The whole rectangle must fit, not just its corner. On failure the message gives x,
            // y, width and height.
            QVERIFY2(screen.contains(popover->geometry()), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                          .arg(popover->x())
                                                                          .arg(popover->y())
                                                                          .arg(popover->width())
                                                                          .arg(popover->height())));
            // The page scrolled the button up where it could, and the arrow still points at it
            // when that was enough.
            QVERIFY(button->popoverAnchor().y() <= before.y());
            // When the arrow can't reach the button, the popover must rest 4 pixels above the
            // screen's bottom: with a bottom of 1079 it ends at 1075. This rules out a popover
            // that misses the button for no reason.
            if (popover->mapToGlobal(popover->arrowTip()) != button->popoverAnchor()) {
                QCOMPARE(popover->geometry().bottom(), screen.bottom() - 4);
            }
        }
    }

    // The plate is at half opacity when idle and full under the pointer. The last checks cover the
    // icon drawn on it and its sample charge.
    void chooseButtonPlateFollowsThePointer() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBIPopoverButtonView* button =
            fixture.page->chargingSection()->chooseIconButton()->button();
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
        // The cast gives null if the button draws something other than an IconView, so this comes
        // before its icon and charge are read.
        QVERIFY(icon != nullptr);
        QCOMPARE(icon->icon(), Icon::battery1V);
        QCOMPARE(icon->charge(), 78.0);
    }

    // "rows" holds the number of buttons in each row from top to bottom, and "wellWidths" one
    // width for each background well. The texts must match the labels letter for letter and in
    // order.
    void pickersOfferTheirLists_data() {
        QTest::addColumn<BatteryChargingStatus>("status");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("wellWidths");
        const QStringList dynamicAndStatic{
            "Dymanic icons", "Level changes according battery charge %", "Static icons",
            "Do not change according battery charge %"};
        // Twenty icons in two wells: two rows of four above two rows of six. Six 32 point buttons
        // with five gaps of 5 take 217 points, so a width of 237 leaves 20 around them.
        QTest::newRow("discharging") << BatteryChargingStatus::discharging << QList<int>{4, 4, 6, 6}
                                     << dynamicAndStatic << QList<int>{230, 237};
        QTest::newRow("charging") << BatteryChargingStatus::charging << QList<int>{6, 6, 6, 6, 6, 6}
                                  << dynamicAndStatic << QList<int>{237, 237};
        // The short third row is part of the expected layout. A row may end before it is full, so
        // the rows can't be worked out from the length of the list alone.
        QTest::newRow("charged") << BatteryChargingStatus::charged << QList<int>{6, 6, 4, 6, 6}
                                 << QStringList{"Static icons",
                                                "Do not change while battery is fully charged"}
                                 << QList<int>{237};
    }

    // Compares the picker with the state's list and then measures the grid from the actual button
    // positions, so the test doesn't depend on how the rows are built.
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
        const std::vector<Icon>& list =
            status == BatteryChargingStatus::discharging ? DischargingIconsAvailable::shared().list
            : status == BatteryChargingStatus::charging  ? ChargingIconsAvailable::shared().list
                                                         : ChargedIconsAvailable::shared().list;
        // Compares the order as well as the content; the row count below walks this same list and
        // relies on it.
        QCOMPARE(picker->offeredIcons(), list);
        // Appearing set every offered icon idle but the selected one.
        QCOMPARE(picker->iconButtons().size(), list.size());

        QStringList shown;
        // findChildren also returns nested and hidden labels, in the order of the object tree. An
        // extra label anywhere in the picker, or a different order of creation, changes the
        // result.
        for (const QLabel* label : picker->findChildren<QLabel*>()) {
            shown.append(label->text());
        }
        QCOMPARE(shown, texts);
        const QList<QLabel*> labels = picker->findChildren<QLabel*>();
        for (int index = 0; index < labels.size(); ++index) {
            // Headings and explanations alternate, so even positions have the larger font and odd
            // ones the smaller.
            QCOMPARE(labels[index]->font().pixelSize(), index % 2 == 0 ? 13 : 10);
        }

        // Rows of 32 point buttons 5 apart, in the order of the list.
        QList<int> counted;
        // No button sits at -1, so the first one opens a new row and counted is never empty when
        // its last entry is raised.
        int previousY = -1;
        int previousRight = 0;
        for (const Icon icon : list) {
            const QWidget* button = picker->button(icon);
            QCOMPARE(button->size(), QSize(32, 32));
            // Positions are mapped to the picker because the buttons may have different parents;
            // their own y() values could repeat from one well to the next and merge rows.
            const QPoint at = button->mapTo(picker, QPoint(0, 0));
            if (at.y() != previousY) {
                counted.append(1);
                previousY = at.y();
            } else {
                ++counted.last();
                // previousRight is the first free pixel after the previous button: one at 15 ends
                // at 47, so the next must start at 52. The first button of a row has no such
                // neighbour and is not compared.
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
        // Here x() and y() are relative to the button's own parent, unlike the mapped positions
        // above.
        QCOMPARE(first->x(), status == BatteryChargingStatus::discharging ? 5 : 15);
        QCOMPARE(first->y(), 5);
    }

    // One long path without the mouse: open by accessibility and by the space bar, move with the
    // arrows, select with Space and Return, toggle by accessibility, and close with Escape.
    void iconButtonsSpeakAndWorkFromTheKeyboard() {
        MBIFixture fixture;
        QVERIFY(fixture.open());
        SettingsMBISectionView* discharging = fixture.page->dischargingSection();
        QCOMPARE(discharging->chooseIconButton()->button()->accessibleName(),
                 QStringLiteral("Choose icon when discharging"));
        QCOMPARE(discharging->iconBox()->accessibleDescription(),
                 QStringLiteral("When discharging"));

        SettingsMBIPopoverButtonView* choose = discharging->chooseIconButton()->button();
        // An assistive technology presses the button; so does the space bar.
        QAccessibleInterface* chooseAccess = QAccessible::queryAccessibleInterface(choose);
        QVERIFY(chooseAccess != nullptr && chooseAccess->actionInterface() != nullptr);
        chooseAccess->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Qt's press action animates a click and releases the button a moment later, so the
        // popover can't be expected at once.
        QTRY_VERIFY(choose->popover() != nullptr && choose->popover()->isVisible());
        choose->click();
        // The closing is complete only when this is false again, after the popover has hidden. The
        // space bar below must meet a button that is fully closed, or its press could be taken as
        // part of this closing.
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
        // The two names above are samples; this catches an offered icon that was added without a
        // name.
        for (const Icon icon : picker->offeredIcons()) {
            QVERIFY(!picker->button(icon)->accessibleName().isEmpty());
        }
        // The keyboard starts on the selected icon and moves through the grid.
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::battery1V));
        // Keys go to whatever has the focus at that moment, so each line depends on the previous
        // move having landed where expected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::battery1H));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::battery2HInverted));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), picker->button(Icon::arrowDownSquareFill));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(fixture.settings->dischargingIconSelected(), Icon::arrowDownSquareFill);
        QCOMPARE(picker->state(Icon::arrowDownSquareFill), ButtonState::selected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        // Return must select as Space did, here on the button that Left has just reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fixture.settings->dischargingIconSelected(), Icon::arrowDownSquare);

        // An assistive technology toggles a button instead of clicking it: it selects too, also
        // when it toggles the selected one.
        for (const Icon icon : {Icon::battery2VBlack, Icon::battery2VBlack}) {
            QAccessibleInterface* access =
                QAccessible::queryAccessibleInterface(picker->button(icon));
            QVERIFY(access != nullptr && access->actionInterface() != nullptr);
            access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(fixture.settings->dischargingIconSelected(), icon);
            QVERIFY(picker->button(icon)->isChecked());
            // What an assistive technology is told must agree with the button, not only with the
            // settings.
            QVERIFY(access->state().checked);
            QVERIFY(!picker->button(Icon::arrowDownSquare)->isChecked());
        }

        // Escape closes the popover and the chevron comes back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The popover hides at once, while the chevron returns with the later check and is
        // awaited.
        QVERIFY(choose->popover() == nullptr || !choose->popover()->isVisible());
        QTRY_COMPARE(choose->symbolName(), QStringLiteral("chevron.down"));
    }
};

// Makes this a test program of its own, with its own main() and application object. The moc output
// follows because the test class is declared in this source file.
QTEST_MAIN(TestSettingsMBIPickers)
#include "tst_settingsmbipickers.moc"
