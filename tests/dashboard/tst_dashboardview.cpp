/*
 * Shows a real DashboardView, drives it with simulated mouse moves and clicks, and reads the
 * outcome back from the menu's button states, AppStatus, the shown section and the view's signals.
 * Every test builds its own Fixture and calls open() before it touches the view. A click on a
 * section's entry changes the selection in AppStatus and starts the slide in MainContentView,
 * which MoveRecorder follows through the move events of both sections. Calling open() again after
 * hiding the view stands for a second opening of the panel.
 */
#include "AppStatus.h"
#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "CardView.h"
#include "DashboardView.h"
#include "MainContentView.h"
#include "MainMenuView.h"
#include "MenuItemView.h"
#include "MoreInfoPopover.h"
#include "StatusView.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

// The panel in an active window: the menu's hover and selection, SETTINGS, the section
// transition and what each opening does.
namespace {
// The x of every place a widget moves to, as it moves.
class MoveRecorder final : public QObject {
public:
    // Only moves made after this point are recorded, so the recorder has to exist before the
    // movement it is to judge.
    explicit MoveRecorder(QWidget& widget) { widget.installEventFilter(this); }

    // Whether it moved only one way, and ended at the place.
    bool steadilyTo(int end) const {
        // No move at all counts as a failure. The first recorded place tells the direction: with
        // end 0, the places -210, -90, 0 must rise and pass, while -210, -90, -120, 0 fail at the
        // step back. Equal neighbours pass either way.
        return !xs_.isEmpty() && xs_.constLast() == end &&
               std::is_sorted(xs_.begin(), xs_.end(), [end, this](int a, int b) {
                   return end >= xs_.constFirst() ? a < b : a > b;
               });
    }
    QString places() const {
        QStringList texts;
        for (const int x : xs_) {
            texts.append(QString::number(x));
        }
        return texts.join(QLatin1Char(' '));
    }

protected:
    // By the time a move event arrives the widget already has its new position, so x() is the
    // place moved to. The cast holds because the constructor takes only a QWidget. Returning false
    // lets the widget handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move) {
            xs_.append(static_cast<QWidget*>(watched)->x());
        }
        return false;
    }

private:
    QList<int> xs_;
};
} // namespace

class TestDashboardView : public QObject {
    Q_OBJECT

    struct Fixture {
        TestPreferences preferences;
        CapturingLogSink log;
        StoredData stored{preferences.suite(), log.logger()};
        BatteryData data;
        AppStatus status;
        // Declared before the view, whose refresh callback counts here, so it is zero before the
        // view is built and outlives it.
        int refreshes = 0;
        DashboardView view{data, stored, status, [this] {
                               ++refreshes;
                           }};

        // Returns false if the window does not become active in time, so callers wrap it in
        // QVERIFY and stop there. Each call counts as an opening of the panel and asks for one
        // refresh.
        bool open() {
            view.show();
            view.activateWindow();
            view.panelOpened();
            return QTest::qWaitForWindowActive(&view);
        }
        MenuItemView* item(DashboardMenuButton button) const { return view.menu()->item(button); }
        ButtonState state(DashboardMenuButton button) const { return view.menu()->state(button); }
        void hover(DashboardMenuButton button) {
            // The entry's centre is in the entry's own coordinates and the move is sent to the
            // view, hence the mapping.
            MenuItemView* entry = item(button);
            QTest::mouseMove(&view, entry->mapTo(&view, entry->rect().center()));
        }
        // A point within the menu's column, which layout() expects at x 10 to 149 and y 10 to 219,
        // so the pointer leaves an entry without leaving the panel. If the entries are moved,
        // check that none lies under it.
        void hoverNothing() { QTest::mouseMove(&view, QPoint(80, 150)); }
        void tap(DashboardMenuButton button) { QTest::mouseClick(item(button), Qt::LeftButton); }
    };

    using B = DashboardMenuButton;

private Q_SLOTS:
    void layout() {
        Fixture f;
        QVERIFY(f.open());
        // The sizes add up: 10 + 140 + 10 + 210 + 10 is 380 across, and 10 + 210 + 10 is 230 down.
        QCOMPARE(f.view.size(), QSize(380, 230));
        QCOMPARE(f.view.menu()->geometry(), QRect(10, 10, 140, 210));
        // QRect::bottom() is top plus height minus one, so the last row of a menu 210 high is 209.
        QCOMPARE(f.view.content()->geometry(), QRect(160, 10, 210, 210));
        // SETTINGS sits at the bottom of the column; all labels start at one place.
        QCOMPARE(f.item(B::settings)->geometry().bottom(), 209);
        QCOMPARE(f.item(B::status)->geometry().top(), 0);
        for (const B button : {B::health, B::adapter, B::settings}) {
            QCOMPARE(f.item(button)->labelX(), f.item(B::status)->labelX());
        }
        QCOMPARE(f.item(B::settings)->symbolPointSize(), 13.0);
        QCOMPARE(f.item(B::health)->symbolPointSize(), 11.0);
        QCOMPARE(f.item(B::adapter)->text(), QStringLiteral("POWER ADAPTER"));
        QCOMPARE(f.item(B::status)->image(), QStringLiteral("chart.bar.fill"));
        const QList<CardView*> cards = f.view.content()->section()->cards();
        // In a content width of 210, a left edge at 110 leaves 100 for the right column; the card
        // checked next is in that column one row further down.
        QCOMPARE(cards[1]->pos(), QPoint(110, 0));
        QCOMPARE(cards[3]->pos(), QPoint(110, 110));
    }

    void firstOpeningShowsStatusSelected() {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.state(B::status), ButtonState::selected);
        for (const B button : {B::health, B::adapter, B::settings}) {
            QCOMPARE(f.state(button), ButtonState::none);
        }
        QVERIFY(qobject_cast<StatusView*>(f.view.content()->section()) != nullptr);
        QCOMPARE(f.refreshes, 1);
    }

    void hoverHighlightsAllButTheSelectedEntry() {
        Fixture f;
        QVERIFY(f.open());
        f.hover(B::health);
        QCOMPARE(f.state(B::health), ButtonState::hovered);
        QCOMPARE(f.state(B::status), ButtonState::selected);
        // Moving onto the selected entry clears the hover on the other one but does not replace
        // selected by hovered.
        f.hover(B::status);
        QCOMPARE(f.state(B::health), ButtonState::none);
        QCOMPARE(f.state(B::status), ButtonState::selected);
        f.hoverNothing();
        QCOMPARE(f.state(B::status), ButtonState::selected);
    }

    void tapSelectsAndSlidesTheSectionIn() {
        Fixture f;
        QVERIFY(f.open());
        QSignalSpy selected(&f.status, &AppStatus::dashboardItemSelectedChanged);
        DashboardSection* leaving = f.view.content()->section();
        // Set up before the tap, so that the leaving section is followed from its first step. The
        // incoming section is only reachable after the tap, so its starting place is checked
        // directly instead.
        const MoveRecorder leavingMoves(*leaving);
        f.tap(B::health);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(f.status.dashboardItemSelected(), B::health);
        QCOMPARE(f.state(B::health), ButtonState::selected);
        QCOMPARE(f.state(B::status), ButtonState::none);
        MainContentView* content = f.view.content();
        QVERIFY(content->isTransitionRunning());
        QCOMPARE(content->leavingSection(), leaving);
        // The incoming section comes from the leading edge, the outgoing one leaves toward the
        // trailing edge: every place each takes on its way, however many frames the machine
        // had time to draw.
        QCOMPARE(content->transitionDuration(), 500);
        // Must be checked before anything runs the event loop, since a wait here would let the
        // section move off its start at -210.
        QCOMPARE(content->section()->x(), -content->width());
        const MoveRecorder incomingMoves(*content->section());
        QTRY_VERIFY(!content->isTransitionRunning());
        QVERIFY2(incomingMoves.steadilyTo(0), qPrintable(incomingMoves.places()));
        // Reads only the recorder's own list, not the section that has left.
        QVERIFY2(leavingMoves.steadilyTo(content->width()), qPrintable(leavingMoves.places()));
        QCOMPARE(content->section()->pos(), QPoint(0, 0));
        QCOMPARE(content->leavingSection(), nullptr);
        // A slow start: at half the time less than 35 percent of the way is done, where a linear
        // curve would give 0.5.
        QVERIFY(MainContentView::transitionCurve().valueForProgress(0.5) < 0.35);
    }

    void tappingTheShownSectionChangesNothing() {
        Fixture f;
        QVERIFY(f.open());
        QSignalSpy selected(&f.status, &AppStatus::dashboardItemSelectedChanged);
        DashboardSection* section = f.view.content()->section();
        f.tap(B::status);
        QCOMPARE(selected.count(), 0);
        QVERIFY(!f.view.content()->isTransitionRunning());
        // Compares pointers, so a new section of the same kind would fail too.
        QCOMPARE(f.view.content()->section(), section);
        QCOMPARE(f.state(B::status), ButtonState::selected);
    }

    void settingsClosesThePanelAndAsksForTheSettingsWindow() {
        Fixture f;
        QVERIFY(f.open());
        // Both signals write into one list, which checks their order; two separate spies would
        // only count them.
        QStringList requests;
        connect(&f.view, &DashboardView::closeRequested, this,
                [&requests] { requests.append(QStringLiteral("close")); });
        connect(&f.view, &DashboardView::settingsRequested, this,
                [&requests] { requests.append(QStringLiteral("settings")); });
        // Health is chosen first so that a fall back to the status section would be noticed, and
        // the hover on SETTINGS is there for the reopening to clear.
        f.tap(B::health);
        f.hover(B::settings);
        f.tap(B::settings);
        QCOMPARE(requests, (QStringList{QStringLiteral("close"), QStringLiteral("settings")}));
        QCOMPARE(f.status.dashboardItemSelected(), B::health);
        QCOMPARE(f.state(B::health), ButtonState::selected);

        // Reopened: the section selected before, nothing hovered, another refresh.
        f.view.hide();
        QVERIFY(f.open());
        QCOMPARE(f.state(B::settings), ButtonState::none);
        QCOMPARE(f.state(B::health), ButtonState::selected);
        QCOMPARE(f.refreshes, 2);
    }

    void reopeningStartsTheCardsAfresh() {
        Fixture f;
        f.data.setChargingStatus(BatteryChargingStatus::charged);
        f.data.setTimeRemaining({10, 0});
        QVERIFY(f.open());
        CardView* time = f.view.content()->section()->cards()[1];
        time->tap();
        QVERIFY(time->popover()->isVisible());
        f.view.hide();
        QVERIFY(f.open());
        // Asked for again, because time points to a card from the first opening. The card's own
        // flag and the popover's visibility are then checked separately.
        CardView* rebuilt = f.view.content()->section()->cards()[1];
        QCOMPARE(rebuilt->isPopoverShown(), false);
        QCOMPARE(rebuilt->popover()->isVisible(), false);
        QCOMPARE(f.refreshes, 2);
    }
};

QTEST_MAIN(TestDashboardView)
#include "tst_dashboardview.moc"
