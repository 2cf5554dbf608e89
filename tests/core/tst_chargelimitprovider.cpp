#include "BatteryData.h"
#include "CapturingLogSink.h"
#include "ChargeLimitProvider.h"
#include "FakeChargeLimitControl.h"
#include "PreferenceKeys.h"
#include "TestPreferences.h"

#include <QTest>

namespace {

// thinkpad_acpi's battery as the kernel reports it: a start and an end.
ChargeLimitState thinkPad(int start, int end) {
    ChargeLimitState state;
    state.authority = ChargeLimitAuthority::kernel;
    state.battery = QStringLiteral("BAT0");
    state.start = start;
    state.end = end;
    state.hasStart = true;
    state.behaviour = QStringLiteral("auto");
    return state;
}

// asus-wmi's: an end alone.
ChargeLimitState asus(int end) {
    ChargeLimitState state;
    state.authority = ChargeLimitAuthority::kernel;
    state.battery = QStringLiteral("BAT0");
    state.end = end;
    return state;
}

ChargeLimitRequest request(bool limit, int end, std::optional<int> start) {
    return {limit, end, start};
}

ChargeLimitOutcome done(std::optional<int> start, int end) {
    return {true, QStringLiteral("kept"), start, end};
}

} // namespace

Q_DECLARE_METATYPE(ChargeLimitState)

class ChargeLimitProviderTest : public QObject {
    Q_OBJECT

    void setCharge(BatteryData& battery, BatteryChargingStatus status, qint64 charge) {
        battery.setChargingStatus(status);
        battery.setCharge(charge);
    }

private Q_SLOTS:
    // A choice is asked of the firmware and stored as it kept it: rounded, or not at all.
    void choicesAreStoredAsTheFirmwareKeptThem() {
        TestPreferences preferences;
        CapturingLogSink log;
        BatteryData battery;
        FakeChargeLimitControl control;
        control.state = thinkPad(95, 100);
        ChargeLimitProvider provider(&control, battery, preferences.suite(), log.logger());

        provider.setLimitChosen(true);
        QCOMPARE(control.requests.value(0), request(true, 80, 75));
        QVERIFY(provider.isBusy());
        QVERIFY(!provider.isLimitChosen());
        control.answer(done(75, 80));
        QVERIFY(provider.isLimitChosen());
        QCOMPARE(provider.state().end, 80);

        // The firmware rounds to fives: 83 is kept as 80, and 80 is what is stored.
        provider.setChosenEnd(83);
        QCOMPARE(control.requests.value(1), request(true, 83, 78));
        control.answer(done(75, 80));
        QCOMPARE(provider.chosenEnd(), 80);

        // A start of the user's own, then refused: the choice stays as it was, and says why.
        provider.setChosenStart(60);
        QCOMPARE(control.requests.value(2), request(true, 80, 60));
        control.answer(
            {false, QStringLiteral("Not authorised to change the charge limit."), {}, {}});
        QCOMPARE(provider.chosenStart(), std::nullopt);
        QVERIFY(provider.lastRequestFailed());
        QCOMPARE(provider.lastMessage(),
                 QStringLiteral("Not authorised to change the charge limit."));

        // Off: the battery charges from below 95 % to full.
        provider.setLimitChosen(false);
        QCOMPARE(control.requests.value(3), request(false, 100, 95));
        control.answer(done(95, 100));
        QVERIFY(!provider.isLimitChosen());
        // With no limit holding, a new end is only stored, for the switch.
        provider.setChosenEnd(70);
        QCOMPARE(control.requests.size(), 4);
        QCOMPARE(provider.chosenEnd(), 70);
    }

    // Firmware that forgets the limit at power-on (ASUS) is not set again behind the user's back:
    // Pellum says so and applies it once asked.
    void aForgottenLimitIsOffered_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<ChargeLimitState>("state");
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("forgotten at power-on") << true << asus(100) << true;
        QTest::newRow("kept by the firmware") << true << asus(80) << false;
        QTest::newRow("no limit chosen") << false << asus(100) << false;
        QTest::newRow("no limit to set") << true << ChargeLimitState() << false;
    }

    void aForgottenLimitIsOffered() {
        QFETCH(bool, chosen);
        QFETCH(ChargeLimitState, state);
        QFETCH(bool, forgotten);
        TestPreferences preferences;
        preferences.suite().write(PreferenceKeys::chargeLimitEnabled, chosen);
        preferences.suite().write(PreferenceKeys::chargeLimitEnd, qint64(80));
        CapturingLogSink log;
        BatteryData battery;
        FakeChargeLimitControl control;
        control.state = state;
        ChargeLimitProvider provider(&control, battery, preferences.suite(), log.logger());
        QCOMPARE(provider.isForgotten(), forgotten);
        QCOMPARE(control.requests.size(), 0);
        if (forgotten) {
            provider.applyAgain();
            QCOMPARE(control.requests.value(0), request(true, 80, std::nullopt));
            control.answer(done(std::nullopt, 80));
            QVERIFY(!provider.isForgotten());
        }
    }

    // "Charge to 100 % once" lifts the limit, and the limit comes back once the battery is full,
    // also when Pellum was started again in between.
    void chargingToFullOnceRestoresTheLimit() {
        TestPreferences preferences;
        preferences.suite().write(PreferenceKeys::chargeLimitEnabled, true);
        preferences.suite().write(PreferenceKeys::chargeLimitEnd, qint64(80));
        CapturingLogSink log;
        BatteryData battery;
        setCharge(battery, BatteryChargingStatus::charged, 80);
        FakeChargeLimitControl control;
        control.state = thinkPad(75, 80);
        {
            ChargeLimitProvider provider(&control, battery, preferences.suite(), log.logger());
            QCOMPARE(provider.heldAt(), 80);
            provider.chargeToFullOnce();
            QCOMPARE(control.requests.value(0), request(false, 100, 95));
            control.answer(done(95, 100));
            QVERIFY(provider.isChargingToFullOnce());
            QCOMPARE(provider.heldAt(), std::nullopt);
            // The tick before the limit went still says charged at 80 %: not full.
            provider.refresh();
            setCharge(battery, BatteryChargingStatus::charging, 90);
            provider.refresh();
            QCOMPARE(control.requests.size(), 1);
        }
        setCharge(battery, BatteryChargingStatus::charged, 100);
        ChargeLimitProvider restarted(&control, battery, preferences.suite(), log.logger());
        QCOMPARE(control.requests.value(1), request(true, 80, 75));
        QVERIFY(!restarted.isForgotten());
        control.answer(done(75, 80));
        QVERIFY(!restarted.isChargingToFullOnce());
        QVERIFY(restarted.isLimitChosen());
        QCOMPARE(restarted.chosenEnd(), 80);
    }
};

QTEST_GUILESS_MAIN(ChargeLimitProviderTest)
#include "tst_chargelimitprovider.moc"
