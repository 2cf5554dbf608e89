/*
 * Checks the battery model as plain data: its state when new, which writes notify, and the values
 * it derives from what was set. Most derived values are table driven, with a data function listing
 * inputs and expected results and its partner feeding them through the setters. Absent values are
 * kept distinct from zero and from empty text throughout, and the tables pin down the boundaries,
 * rounding and overflow of lifespan, time texts and estimates.
 */
#include "BatteryData.h"
#include "BatteryTestTypes.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

class BatteryDataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newModelIsUnknown() {
        const BatteryData data;
        QCOMPARE(data.chargingStatus(), BatteryChargingStatus::unknown);
        QCOMPARE(data.powerSource(), PowerSource::unknown);
        QCOMPARE(data.health(), BatteryHealth::unknown);
        // The quality has no unknown state to start from: it reads as estimated even while the
        // time itself is absent.
        QCOMPARE(data.timeRemainingQuality(), TimeQuality::estimated);
        QCOMPARE(data.timeRemaining(), BatteryTime{});
        QVERIFY(!data.charge() && !data.chargeCycles() && !data.designCycles());
        QVERIFY(!data.rawMaxCapacity() && !data.maxCapacity());
        QVERIFY(!data.adapterName() && !data.adapterManufacturer() && !data.adapterWatts());
        QVERIFY(!data.adapterVoltage() && !data.adapterCurrent());
        // The placeholders have the width of the usual text, one mark for hours and two for the
        // padded minutes.
        QCOMPARE(data.hoursText(), QStringLiteral("?"));
        QCOMPARE(data.minutesText(), QStringLiteral("??"));
        QCOMPARE(data.lifespan(), BatteryLifespan::unknown);
    }

    void equalWritesDoNotNotifyButTimeRemainingAlwaysDoes() {
        BatteryData data;
        // A spy records only what is emitted after it was created, so all four must exist before
        // the first write.
        QSignalSpy charge(&data, &BatteryData::chargeChanged);
        QSignalSpy name(&data, &BatteryData::adapterNameChanged);
        QSignalSpy status(&data, &BatteryData::chargingStatusChanged);
        QSignalSpy time(&data, &BatteryData::timeRemainingChanged);

        data.setCharge(50);
        data.setCharge(50);
        data.setCharge(std::nullopt);
        data.setCharge(std::nullopt);
        // Four writes make two changes: absent to 50, then 50 to absent. Each repeat is equal to
        // the stored value and stays silent.
        QCOMPARE(charge.count(), 2);

        data.setAdapterName(QString());
        data.setAdapterName(QString());
        QCOMPARE(name.count(), 1); // "" is present, unlike absent

        // Unknown is already the initial status, so even the first write counts as equal.
        data.setChargingStatus(BatteryChargingStatus::unknown);
        QCOMPARE(status.count(), 0);

        data.setTimeRemaining({});
        data.setTimeRemaining({});
        // Both writes equal the initial time, yet each one notifies. Listeners can therefore take
        // the signal as news of a fresh reading, not as proof of a different value.
        QCOMPARE(time.count(), 2);
    }

    void lifespan_data() {
        QTest::addColumn<OptInt>("cycles");
        QTest::addColumn<OptInt>("design");
        QTest::addColumn<OptInt>("capacity");
        QTest::addColumn<BatteryLifespan>("expected");
        // A default-constructed optional is absent, which is not the same as a count of 0.
        const OptInt none;
        QTest::newRow("few cycles, 85%")
            << OptInt(400) << OptInt(1000) << OptInt(85) << BatteryLifespan::good;
        QTest::newRow("few cycles, 79%")
            << OptInt(400) << OptInt(1000) << OptInt(79) << BatteryLifespan::reducedMaxCap;
        // The capacity limit is strict: 79 is reduced, 80 is not.
        QTest::newRow("80% is not reduced")
            << OptInt(400) << OptInt(1000) << OptInt(80) << BatteryLifespan::good;
        QTest::newRow("many cycles, 90%")
            << OptInt(1200) << OptInt(1000) << OptInt(90) << BatteryLifespan::reducedCycles;
        QTest::newRow("many cycles, 70%") << OptInt(1200) << OptInt(1000) << OptInt(70)
                                          << BatteryLifespan::reducedMaxCapAndCycles;
        // The cycle limit is strict as well: 1000 cycles of a designed 1000 are not yet too many,
        // so only the 70 % capacity shows in the result. The next row has the same count with good
        // capacity and comes out good.
        QTest::newRow("design count reached, 70%")
            << OptInt(1000) << OptInt(1000) << OptInt(70) << BatteryLifespan::reducedMaxCap;
        QTest::newRow("design count reached, 95%")
            << OptInt(1000) << OptInt(1000) << OptInt(95) << BatteryLifespan::good;
        // One missing input is enough for unknown, even when the other two would look good by
        // themselves.
        QTest::newRow("cycles absent")
            << none << OptInt(1000) << OptInt(95) << BatteryLifespan::unknown;
        QTest::newRow("design absent")
            << OptInt(10) << none << OptInt(95) << BatteryLifespan::unknown;
        QTest::newRow("capacity absent")
            << OptInt(10) << OptInt(1000) << none << BatteryLifespan::unknown;
    }

    void lifespan() {
        QFETCH(OptInt, cycles);
        QFETCH(OptInt, design);
        QFETCH(OptInt, capacity);
        BatteryData data;
        data.setChargeCycles(cycles);
        data.setDesignCycles(design);
        data.setMaxCapacity(capacity);
        QTEST(data.lifespan(), "expected");
    }

    void timeTexts_data() {
        QTest::addColumn<BatteryTime>("time");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        // Minutes are padded to two digits and hours are not, so 5 minutes become "05" while 2
        // hours stay "2".
        QTest::newRow("2:05") << BatteryTime{2, 5} << "2"
                              << "05";
        QTest::newRow("0:00") << BatteryTime{0, 0} << "0"
                              << "00";
        QTest::newRow("long") << BatteryTime{1092, 15} << "1092"
                              << "15";
        QTest::newRow("minutes absent") << BatteryTime{3, std::nullopt} << "3"
                                        << "??";
        // Minutes mean nothing without hours, so the known 7 is hidden too. The reverse does not
        // hold: the row above keeps its 3 hours when the minutes are absent.
        QTest::newRow("hours absent") << BatteryTime{std::nullopt, 7} << "?"
                                      << "??";
        QTest::newRow("unknown") << BatteryTime{} << "?"
                                 << "??";
    }

    void timeTexts() {
        QFETCH(BatteryTime, time);
        BatteryData data;
        data.setTimeRemaining(time);
        QTEST(data.hoursText(), "hours");
        QTEST(data.minutesText(), "minutes");
    }

    void timeFromHoursConversion_data() {
        QTest::addColumn<OptFloat>("hours");
        QTest::addColumn<BatteryTime>("expected");
        constexpr float infinity = std::numeric_limits<float>::infinity();
        // 4000 / 300 is 13.33 h, and the third of an hour left over is 20 minutes.
        QTest::newRow("thirteen and a third") << OptFloat(4000.0f / 300.0f) << BatteryTime{13, 20};
        QTest::newRow("0.8 h") << OptFloat(0.8f) << BatteryTime{0, 48};
        // Both parts carry the sign: -1.5 h is -1 hour and -30 minutes, not -2 hours and 30
        // minutes.
        QTest::newRow("negative keeps the sign") << OptFloat(-1.5f) << BatteryTime{-1, -30};
        QTest::newRow("absent") << OptFloat() << BatteryTime{};
        QTest::newRow("infinite") << OptFloat(infinity) << BatteryTime{};
        QTest::newRow("minus infinite") << OptFloat(-infinity) << BatteryTime{};
        QTest::newRow("not a number") << OptFloat(std::nanf("")) << BatteryTime{};
        // 1e18 hours would still fit a signed 64-bit integer, whose limit is about 9.2e18, but
        // sixty times as many minutes would not. In the next row the hours alone exceed it. Both
        // must give an absent time instead of a wrapped number.
        QTest::newRow("minutes overflow") << OptFloat(1e18f) << BatteryTime{};
        QTest::newRow("hours overflow") << OptFloat(1e19f) << BatteryTime{};
    }

    void timeFromHoursConversion() {
        QFETCH(OptFloat, hours);
        QTEST(timeFromHours(hours), "expected");
    }

    void estimates_data() {
        QTest::addColumn<OptInt>("charge");
        QTest::addColumn<OptInt>("rawMaxCapacity");
        QTest::addColumn<OptFloat>("adapterCurrent");
        QTest::addColumn<BatteryTime>("toFull");
        QTest::addColumn<BatteryTime>("toEmpty");
        // A time that none of the other rows produces, so a row expecting it shows that the stored
        // time was returned.
        const BatteryTime kept{9, 9};
        // At 50 % of 4000 mAh, 2000 are missing and 2000 are left. Charging at 3 A counts as 3000
        // - 500 = 2500 mA, giving 0.8 h or 0:48; draining counts as 300 mA, giving 6.67 h or 6:40.
        QTest::newRow("3 A adapter") << OptInt(50) << OptInt(4000) << OptFloat(3.0f)
                                     << BatteryTime{0, 48} << BatteryTime{6, 40};
        // An absent current is taken as 2 A: the missing 1000 mAh over 2000 - 500 = 1500 mA take
        // 0:40. The 4000 left at 300 mA last 13:20.
        QTest::newRow("no adapter current") << OptInt(80) << OptInt(5000) << OptFloat()
                                            << BatteryTime{0, 40} << BatteryTime{13, 20};
        // 16.666666 h × 60 rounds to 999.99994 in 32-bit floats: 39 minutes, not 40.
        QTest::newRow("full") << OptInt(100) << OptInt(5000) << OptFloat(2.0f) << BatteryTime{0, 0}
                              << BatteryTime{16, 39};
        // The deducted 500 mA use up the whole current, so the quotient is not finite and the time
        // to full is absent. The time to empty does not depend on the adapter.
        QTest::newRow("0.5 A divides by zero")
            << OptInt(50) << OptInt(4000) << OptFloat(0.5f) << BatteryTime{} << BatteryTime{6, 40};
        // 250 - 500 leaves -250 mA, and 2000 mAh over that is -8 h. The negative time is passed on
        // as it is, not clamped to zero.
        QTest::newRow("below 0.5 A goes negative") << OptInt(50) << OptInt(4000) << OptFloat(0.25f)
                                                   << BatteryTime{-8, 0} << BatteryTime{6, 40};
        QTest::newRow("charge absent keeps the time")
            << OptInt() << OptInt(4000) << OptFloat(3.0f) << kept << kept;
        QTest::newRow("capacity absent keeps the time")
            << OptInt(50) << OptInt() << OptFloat(3.0f) << kept << kept;
        // Nothing is left at 0 %, so the time to empty is 0:00 however large the capacity, while
        // the time to full has no usable value.
        QTest::newRow("overflowing capacity")
            << OptInt(0) << OptInt(std::numeric_limits<qint64>::max()) << OptFloat()
            << BatteryTime{} << BatteryTime{0, 0};
    }

    void estimates() {
        QFETCH(OptInt, charge);
        QFETCH(OptInt, rawMaxCapacity);
        QFETCH(OptFloat, adapterCurrent);
        BatteryData data;
        // Stored first, because the estimates return this time when the charge or the capacity is
        // absent.
        data.setTimeRemaining({9, 9});
        data.setCharge(charge);
        data.setRawMaxCapacity(rawMaxCapacity);
        data.setAdapterCurrent(adapterCurrent);
        QTEST(data.estimatedTimeToFull(), "toFull");
        QTEST(data.estimatedTimeToEmpty(), "toEmpty");
    }
};

// The model needs an event loop at most, not a display, so the test runs under a core application.
QTEST_GUILESS_MAIN(BatteryDataTest)
#include "tst_batterydata.moc"
