/*
 * Drives the history section with simulated mouse and key events and reads back what a user or a
 * screen reader would get. Most tests start from the recorded day of HistoryTestDay and call
 * show() first, because focus and key presses need an active window. The two charts share one
 * cursor time, so moving it on the charge chart is checked on the power chart as well. The last
 * test replaces the recorded day with a live BatteryHistory and ticks it by hand, to see the
 * charts change while they are on screen.
 */
#include "ChartColumns.h"
#include "HistoryChartView.h"
#include "HistorySpanPicker.h"
#include "HistoryTestDay.h"
#include "HistoryView.h"
#include "MainContentView.h"
#include "MainMenuView.h"
#include "MenuItemView.h"
#include "PreferenceKeys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace HistoryTestDay;

// The history section in a window: its menu entry, the span, the cursor under the pointer and
// the keys, what assistive technologies read, and the record followed while it is shown.
class TestHistoryView : public QObject {
    Q_OBJECT

    static HistoryView* section(Fixture& f) {
        // Looked up anew at each call, so a test that closes and reopens the panel reads the
        // section that is there now. The cast gives null if the section shown is of another type.
        return qobject_cast<HistoryView*>(f.view->content()->section());
    }
    // Activation arrives later than the request for it, so the result is that of waiting for it.
    // Tests verify it before they send input.
    static bool show(Fixture& f) {
        f.view->show();
        f.view->activateWindow();
        f.open();
        return QTest::qWaitForWindowActive(f.view.get());
    }
    // Turns a time into a point on the chart, for a span of a day. The divisor is 86401 because
    // the second of NOW itself belongs to the span. For example 03:00, twelve hours after the
    // start, lands in the middle of the plot.
    static QPoint pointAt(HistoryChartView* chart, const QDateTime& time) {
        const QRectF plot = chart->plotRect();
        const qint64 from = NOW.toSecsSinceEpoch() - 86400;
        const double share = double(time.toSecsSinceEpoch() - from) / 86401.0;
        return QPoint(qRound(plot.left() + share * plot.width()), int(plot.center().y()));
    }
    // A widget without an accessible interface gives a text that no comparison here expects, so
    // the test fails with a readable message instead of crashing on a null pointer.
    static QString accessible(QWidget* widget, QAccessible::Text text) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->text(text) : QStringLiteral("(none)");
    }

private Q_SLOTS:
    void theMenuHasHistoryAboveSettings() {
        Fixture f;
        QVERIFY(show(f));
        MenuItemView* history = f.view->menu()->item(DashboardMenuButton::history);
        QCOMPARE(history->text(), QStringLiteral("HISTORY"));
        QCOMPARE(history->image(), QStringLiteral("chart.xyaxis.line"));
        // Strict comparisons of edges: the entry must lie between its neighbours without
        // overlapping them.
        QVERIFY(history->geometry().top() >
                f.view->menu()->item(DashboardMenuButton::adapter)->geometry().bottom());
        QVERIFY(history->geometry().bottom() <
                f.view->menu()->item(DashboardMenuButton::settings)->geometry().top());
        // The section fits the panel, whose size is kept.
        QCOMPARE(f.view->size(), QSize(380, 230));
        QCOMPARE(section(f)->size(), QSize(210, 210));
        // QRect::bottom() is the last row inside the rectangle, so 209 means that the power chart
        // reaches the lower edge of the 210 pixel section.
        QCOMPARE(section(f)->powerChart()->geometry().bottom(), 209);
        // Another entry is selected first, so that the click has something to change.
        f.status.setDashboardItemSelected(DashboardMenuButton::status);
        QTest::mouseClick(history, Qt::LeftButton);
        QCOMPARE(f.status.dashboardItemSelected(), DashboardMenuButton::history);
        QCOMPARE(accessible(history, QAccessible::Name), QStringLiteral("HISTORY"));
        QCOMPARE(QAccessible::queryAccessibleInterface(history)->role(), QAccessible::PageTab);
    }

    void thePointerReadsBothChartsAtOneTime() {
        Fixture f;
        QVERIFY(show(f));
        HistoryView* view = section(f);
        HistoryChartView* charge = view->chargeChart();
        // Without a cursor the readout falls back to the latest sample and says "now" instead of a
        // time.
        QCOMPARE(charge->readout(), QStringLiteral("37 % now"));
        QCOMPARE(view->powerChart()->readout(), QStringLiteral("9.5 W now"));
        QTest::mouseMove(charge, pointAt(charge, at(12, 10, 43)));
        // Checked before the comparison below, because two empty cursor times would also be equal.
        QVERIFY(charge->cursorTime());
        QCOMPARE(view->powerChart()->cursorTime(), charge->cursorTime());
        // A pixel is eight minutes: the charge nearest the pointer, the power's spike in reach.
        QVERIFY2(QRegularExpression(QStringLiteral("^(69|70|71) % at 10:[34][0-9]$"))
                     .match(charge->readout())
                     .hasMatch(),
                 qPrintable(charge->readout()));
        // The pattern above accepts 10:30 to 10:49, as rounding to a pixel moves the pointer's
        // time by minutes. The power gets no such room: a short spike has to be found from the
        // pixel it falls in, or it could not be read with the pointer at all.
        QCOMPARE(view->powerChart()->readout(), QStringLiteral("25.0 W at 10:43"));
        // Over the night's silence there is nothing to read.
        QTest::mouseMove(charge, pointAt(charge, at(12, 3, 0)));
        // The readout names the pointer's own time. Taking the nearest sample instead would show a
        // value from hours away, since the silence runs from 00:59 to 06:30.
        QCOMPARE(charge->readout(), QStringLiteral("nothing at 03:00"));
        // Gone from the chart, the latest again.
        QTest::mouseMove(f.view.get(), QPoint(5, 5));
        // The point is outside the chart, so leaving must drop the cursor on both charts, not just
        // on the one the pointer was over.
        QCOMPARE(charge->cursorTime(), std::nullopt);
        QCOMPARE(view->powerChart()->cursorTime(), std::nullopt);
        QCOMPARE(charge->readout(), QStringLiteral("37 % now"));
    }

    void theKeysMoveTheCursorAndTheNameReadsIt() {
        Fixture f;
        QVERIFY(show(f));
        HistoryView* view = section(f);
        HistoryChartView* charge = view->chargeChart();
        // Before a cursor exists the accessible name is the bare title; the same call further down
        // shows the reading appended to it.
        QCOMPARE(accessible(charge, QAccessible::Name),
                 QStringLiteral("Charge over the last 24 hours"));
        QCOMPARE(QAccessible::queryAccessibleInterface(charge)->role(), QAccessible::Chart);
        // Tab from the span to the charge chart: the cursor starts at the latest sample.
        view->picker()->button(HistorySpan::day)->setFocus(Qt::TabFocusReason);
        // The key goes to the widget that holds the focus, so this also checks that the charge
        // chart comes next in the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), charge);
        // This is the latest sample too, but with a cursor on it the readout gives its time and
        // not "now".
        QCOMPARE(charge->readout(), QStringLiteral("37 % at 15:00"));
        // On a steady draw the power reads the same minute, not the pixel's first.
        QCOMPARE(view->powerChart()->readout(), QStringLiteral("9.5 W at 15:00"));
        QCOMPARE(accessible(charge, QAccessible::Name),
                 QStringLiteral("Charge over the last 24 hours: 37 % at 15:00"));
        QTest::keyClick(charge, Qt::Key_Home);
        // Home goes to the first sample of the span, at 15:01 on the day before.
        QCOMPARE(charge->readout(), QStringLiteral("60 % at 15:01"));
        // Left and Right by about a pixel's time; Shift by a dozen.
        QTest::keyClick(charge, Qt::Key_End);
        QTest::keyClick(charge, Qt::Key_Left, Qt::ShiftModifier);
        // End has put the cursor back on the latest sample, so this is the distance in seconds
        // covered by the one Shift+Left.
        const qint64 back = NOW.toSecsSinceEpoch() - *charge->cursorTime();
        // A dozen pixels of eight minutes are 96 minutes. The bounds of 80 and 120 leave room for
        // the width of the plot and for landing on a sample.
        QVERIFY2(back > 80 * 60 && back < 120 * 60, qPrintable(QString::number(back)));
        QCOMPARE(view->powerChart()->cursorTime(), charge->cursorTime());
        // Escape must also take the reading out of the accessible name, or a screen reader would
        // go on announcing a cursor that is gone.
        QTest::keyClick(charge, Qt::Key_Escape);
        QCOMPARE(charge->cursorTime(), std::nullopt);
        QCOMPARE(accessible(charge, QAccessible::Name),
                 QStringLiteral("Charge over the last 24 hours"));
    }

    void theSpanIsChosenByClickOrKeys() {
        Fixture f;
        QVERIFY(show(f));
        HistoryView* view = section(f);
        QCOMPARE(view->span(), HistorySpan::day);
        QAbstractButton* week = view->picker()->button(HistorySpan::week);
        QCOMPARE(accessible(week, QAccessible::Name), QStringLiteral("Last 7 days"));
        QCOMPARE(QAccessible::queryAccessibleInterface(week)->role(), QAccessible::RadioButton);
        QTest::mouseClick(week, Qt::LeftButton);
        QCOMPARE(view->span(), HistorySpan::week);
        QCOMPARE(accessible(view->powerChart(), QAccessible::Name),
                 QStringLiteral("Power over the last 7 days"));
        // Just the opening is compared, enough to show that the description follows the span; the
        // wording as a whole is checked in tst_historytexts.cpp.
        QVERIFY(accessible(view->chargeChart(), QAccessible::Description)
                    .startsWith(QLatin1String("Charge over the last 7 days: 60 % at Wed 15:01,")));
        // The arrow keys move the choice along the row.
        week->setFocus(Qt::TabFocusReason);
        // As in a group of radio buttons, moving to a neighbour selects it at once, with no
        // further key to confirm.
        QTest::keyClick(week, Qt::Key_Right);
        QCOMPARE(view->span(), HistorySpan::month);
        QVERIFY(view->picker()->button(HistorySpan::month)->isChecked());
    }

    void theSpanChosenIsKeptForTheNextOpening() {
        Fixture f;
        QVERIFY(show(f));
        QTest::mouseClick(section(f)->picker()->button(HistorySpan::week), Qt::LeftButton);
        // The span is stored as a word, so renaming it would lose the choice users have already
        // saved.
        QCOMPARE(f.preferences.suite().read(PreferenceKeys::historySpanSelected),
                 QStringLiteral("week"));
        // Closing and opening go through the panel's own calls on the same view, so the section
        // has to read the preference when it opens.
        f.view->panelClosed();
        f.open();
        QCOMPARE(section(f)->span(), HistorySpan::week);
        QVERIFY(section(f)->picker()->button(HistorySpan::week)->isChecked());
        QCOMPARE(accessible(section(f)->chargeChart(), QAccessible::Name),
                 QStringLiteral("Charge over the last 7 days"));
        // A value this release does not know opens on the day.
        f.preferences.suite().write(PreferenceKeys::historySpanSelected, QStringLiteral("year"));
        f.view->panelClosed();
        f.open();
        // The week was showing before, so the day can come neither from the stored value nor from
        // the span last shown.
        QCOMPARE(section(f)->span(), HistorySpan::day);
    }

    void theChartsFollowTheRecord() {
        Fixture f(false);
        HistoryReading reading;
        reading.sample.charge = 44;
        reading.sample.powerMilliwatts = -7000;
        reading.sample.status = BatteryChargingStatus::discharging;
        reading.serial = QStringLiteral("SER-A");
        // The reading and the clock are captured by reference: changing the local reading or f.now
        // decides what the next tick sees. Both must outlive the ticks that use them.
        f.history = std::make_unique<BatteryHistory>(
            f.dir.filePath(QStringLiteral("live.sqlite")),
            [&reading] { return std::optional(reading); }, f.preferences.suite(), f.log.logger(),
            [&f] { return f.now; });
        // The view gets a plain pointer while the fixture keeps ownership, so the history is made
        // first and must stay in place while the view is used.
        f.view = std::make_unique<DashboardView>(
            f.data, f.stored, f.status, [] {}, f.history.get());
        QVERIFY(show(f));
        HistoryChartView* charge = section(f)->chargeChart();
        // Nothing has been recorded yet, so the readout is empty, without a "now" that has no
        // value.
        QCOMPARE(charge->readout(), QString());
        f.history->tick();
        QCOMPARE(charge->readout(), QStringLiteral("44 % now"));
        QCOMPARE(charge->summary(),
                 QStringLiteral("Charge over the last 24 hours: 44 % now; not charging."));
        // The next minute joins what was read; a span there and back reads the same.
        f.now = f.now.addSecs(60);
        // The clock has moved a full minute, which is the pace of the samples; a shorter step
        // would not add one.
        reading.sample.charge = 43;
        f.history->tick();
        const QString twoMinutes =
            QStringLiteral("Charge over the last 24 hours: 44 % at 15:00, 43 % now; not charging.");
        QCOMPARE(charge->summary(), twoMinutes);
        // Switching the span makes the charts read the record again. Coming back must neither lose
        // nor double the two samples, which came in one by one before.
        section(f)->picker()->button(HistorySpan::month)->setChecked(true);
        section(f)->picker()->button(HistorySpan::day)->setChecked(true);
        QCOMPARE(charge->summary(), twoMinutes);
        // Cleared while shown: none of what was read stays on the chart.
        f.history->clear();
        QCOMPARE(charge->summary(),
                 QStringLiteral("Charge over the last 24 hours: nothing recorded yet."));
        // The clock stands where it stood at the last tick, so this also shows that clearing ends
        // the wait for the next minute: a sample is taken at once.
        f.history->tick();
        QCOMPARE(charge->summary(),
                 QStringLiteral("Charge over the last 24 hours: 43 % now; not charging."));
        // Off: the charts say so, and say how to turn it on.
        f.preferences.suite().write(PreferenceKeys::keepBatteryHistory, false);
        // No tick and no reopening in between: the open charts react to the preference itself.
        QCOMPARE(charge->notice(),
                 QStringLiteral("Battery history is off. Turn it on in Settings, General."));
        // The notice takes the place of the summary here too, so a screen reader learns why the
        // charts are empty.
        QCOMPARE(accessible(charge, QAccessible::Description), charge->notice());
    }
};

// These tests create real widgets, so they need a full QApplication.
QTEST_MAIN(TestHistoryView)
#include "tst_historyview.moc"
