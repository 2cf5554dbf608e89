#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "ChargeLimitProvider.h"
#include "ChargeLimitView.h"
#include "FakeChargeLimitControl.h"
#include "PreferenceKeys.h"
#include "TestPreferences.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// The Battery page's "Charge limit" section over a charge limit whose system is a fake: what it
// shows for each kind of machine, and what the user's keys and clicks ask of the system.
namespace {

ChargeLimitState kernel(std::optional<int> start, int end) {
    ChargeLimitState state;
    state.authority = ChargeLimitAuthority::kernel;
    state.battery = QStringLiteral("BAT0");
    state.start = start;
    state.end = end;
    state.hasStart = start.has_value();
    state.behaviour = QStringLiteral("auto");
    return state;
}

struct Section {
    TestPreferences preferences;
    CapturingLogSink log;
    BatteryData battery;
    FakeChargeLimitControl control;
    std::unique_ptr<ChargeLimitProvider> provider;
    std::unique_ptr<ChargeLimitView> view;

    explicit Section(const ChargeLimitState& state, const QString& reason = QString()) {
        control.state = state;
        control.reason = reason;
        provider = std::make_unique<ChargeLimitProvider>(&control, battery, preferences.suite(),
                                                         log.logger());
        view = std::make_unique<ChargeLimitView>(*provider);
        view->show();
    }
};

} // namespace

class SettingsChargeLimitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A battery without a limit gets one plain note and nothing to press.
    void aMachineWithoutSupportSaysSo() {
        Section section{ChargeLimitState()};
        QCOMPARE(section.view->noteText(),
                 QStringLiteral("This battery does not offer a charge limit."));
        QVERIFY(!section.view->limitToggle()->isVisible());
        QVERIFY(!section.view->endBox()->isVisible());
        QVERIFY(!section.view->fullOnceButton()->isVisible());
    }

    // A ThinkPad: the user switches the limit on with the keyboard, authorises once, and reads
    // back what the firmware kept; then charges to 100 % once.
    void aThinkPadIsLimitedFromTheKeyboard() {
        Section section{kernel(95, 100)};
        ChargeLimitView& view = *section.view;
        QCOMPARE(view.stateText(), QStringLiteral("Now: the battery charges to 100 %."));
        QVERIFY(view.startToggle()->isVisible());
        QVERIFY(!view.fullOnceButton()->isEnabled());
        QCOMPARE(view.endBox()->value(), 80);
        QCOMPARE(view.endBox()->accessibleName(), QStringLiteral("Stop charging at"));

        view.limitToggle()->setFocus();
        QTest::keyClick(view.limitToggle(), Qt::Key_Space);
        QCOMPARE(section.control.requests.size(), 1);
        QCOMPARE(section.control.requests[0], (ChargeLimitRequest{true, 80, 75}));
        // While the system asks for authorisation nothing more can be asked.
        QVERIFY(!view.limitToggle()->isEnabled());
        section.control.answer(
            {true, QStringLiteral("The firmware keeps charging from below 75 % up to 80 %."), 75,
             80});
        QVERIFY(view.limitToggle()->isChecked());
        QCOMPARE(view.stateText(),
                 QStringLiteral("Now: charging stops at 80 % and starts again below 75 %."));
        QCOMPARE(view.messageText(),
                 QStringLiteral("The firmware keeps charging from below 75 % up to 80 %."));

        // Held at the limit: charged, so "Charge to 100 % once" is offered.
        section.battery.setChargingStatus(BatteryChargingStatus::charged);
        section.battery.setCharge(80);
        section.provider->refresh();
        QVERIFY(view.fullOnceButton()->isEnabled());
        QTest::mouseClick(view.fullOnceButton(), Qt::LeftButton);
        QCOMPARE(section.control.requests.value(1), (ChargeLimitRequest{false, 100, 95}));
        section.control.answer({true, QStringLiteral("The firmware keeps no limit."), 95, 100});
        QCOMPARE(
            view.noteText(),
            QStringLiteral("Charging to 100 % once: the limit returns when the battery is full."));
        QCOMPARE(view.stateText(), QStringLiteral("Now: the battery charges to 100 %."));
    }

    // The end is chosen in fives; a start of the user's own stays below it.
    void theLevelsAreAskedFor() {
        Section section{kernel(75, 80)};
        section.provider->setLimitChosen(true);
        section.control.answer({true, QString(), 75, 80});
        ChargeLimitView& view = *section.view;
        view.endBox()->setFocus();
        QTest::keyClick(view.endBox(), Qt::Key_Up);
        QCOMPARE(section.control.requests.value(1), (ChargeLimitRequest{true, 85, 80}));
        section.control.answer({true, QString(), 80, 85});
        QCOMPARE(view.startBox()->maximum(), 80);
        view.startToggle()->setChecked(true);
        QCOMPARE(section.control.requests.value(2), (ChargeLimitRequest{true, 85, 80}));
        section.control.answer({true, QString(), 80, 85});
        QVERIFY(view.startBox()->isEnabled());
        view.startBox()->setValue(60);
        QCOMPARE(section.control.requests.value(3), (ChargeLimitRequest{true, 85, 60}));
    }

    // Where Pellum cannot set the limit (a user's own install), it says why and asks nothing.
    void anInstallThatCannotSetItSaysWhy() {
        Section section{kernel(75, 80), QStringLiteral("Setting the charge limit needs Pellum "
                                                       "installed system-wide.")};
        QCOMPARE(section.view->noteText(),
                 QStringLiteral("Setting the charge limit needs Pellum installed system-wide."));
        QVERIFY(!section.view->limitToggle()->isEnabled());
        QVERIFY(!section.view->endBox()->isEnabled());
        QCOMPARE(section.view->stateText(),
                 QStringLiteral("Now: charging stops at 80 % and starts again below 75 %."));
    }

    // A limit that the firmware forgot at power-on is offered again, with a button.
    void aForgottenLimitIsOffered() {
        TestPreferences preferences;
        preferences.suite().write(PreferenceKeys::chargeLimitEnabled, true);
        preferences.suite().write(PreferenceKeys::chargeLimitEnd, qint64(80));
        CapturingLogSink log;
        BatteryData battery;
        FakeChargeLimitControl control;
        control.state = kernel(std::nullopt, 100);
        ChargeLimitProvider provider(&control, battery, preferences.suite(), log.logger());
        ChargeLimitView view(provider);
        view.show();
        QCOMPARE(view.noteText(), QStringLiteral("The firmware forgot the charge limit of 80 % "
                                                 "when the computer started."));
        QVERIFY(view.applyAgainButton()->isVisible());
        QVERIFY(control.requests.isEmpty());
        QTest::mouseClick(view.applyAgainButton(), Qt::LeftButton);
        QCOMPARE(control.requests.value(0), (ChargeLimitRequest{true, 80, std::nullopt}));
        control.answer({true, QString(), std::nullopt, 80});
        QVERIFY(!view.applyAgainButton()->isVisible());
    }

    // UPower's levels are the system's: shown, said where they come from, not chosen here.
    void upowerLevelsAreTheSystems() {
        ChargeLimitState state;
        state.authority = ChargeLimitAuthority::upower;
        state.start = 75;
        state.end = 80;
        state.hasStart = true;
        Section section{state};
        QVERIFY(section.view->limitToggle()->isVisible());
        QVERIFY(!section.view->endBox()->isVisible());
        QCOMPARE(section.view->noteText(),
                 QStringLiteral("UPower sets the levels from the system's hardware database: "
                                "charging stops at 80 % and starts again below 75 %."));
        section.view->limitToggle()->click();
        QCOMPARE(section.control.requests.value(0).limit, true);
    }
};

QTEST_MAIN(SettingsChargeLimitTest)
#include "tst_settingschargelimit.moc"
