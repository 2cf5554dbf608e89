/*
 * Checks the average that BatteryRateHistory gives after a run of samples. Each data row pairs a
 * list of samples with the average expected after the last one, where an empty optional means no
 * average. average() adds a row's samples in order to a new history, so no row sees another's
 * state.
 */
#include "BatteryRateHistory.h"

#include <QTest>

using namespace std::chrono_literals;

struct Sample {
    std::chrono::milliseconds at;
    BatteryDirection direction;
    BatteryFlow::Unit unit;
    double rate;
};
using Samples = QList<Sample>;
Q_DECLARE_METATYPE(Samples)
using OptRate = std::optional<double>;

class BatteryRateHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void average_data() {
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<OptRate>("average");
        constexpr auto out = BatteryDirection::discharging;
        constexpr auto in = BatteryDirection::charging;
        constexpr auto mW = BatteryFlow::Unit::milliwattHours;
        constexpr auto uW = BatteryFlow::Unit::microwattHours;
        QTest::newRow("nothing yet") << Samples{} << OptRate();
        QTest::newRow("one tick") << Samples{{0ms, out, mW, 10}} << OptRate(10);
        // All three count: (10 + 20 + 30) / 3 = 20.
        QTest::newRow("ticks within a minute")
            << Samples{{0ms, out, mW, 10}, {5s, out, mW, 20}, {10s, out, mW, 30}} << OptRate(20);
        // The first sample is exactly 60 s old when the last arrives and no longer counts: (20 +
        // 30) / 2 = 25.
        QTest::newRow("a minute later the first is gone")
            << Samples{{0ms, out, mW, 10}, {5s, out, mW, 20}, {60s, out, mW, 30}} << OptRate(25);
        QTest::newRow("no rate adds nothing")
            << Samples{{0ms, out, mW, 10}, {5s, out, mW, 0}} << OptRate(10);
        // The zero rate adds no sample, yet its time still drops the one from 0 s.
        QTest::newRow("no rate after a minute")
            << Samples{{0ms, out, mW, 10}, {60s, out, mW, 0}} << OptRate();
        QTest::newRow("plugged in starts afresh")
            << Samples{{0ms, out, mW, 10}, {5s, in, mW, 0}} << OptRate();
        // Had the 10 been kept, the average would be (10 + 40000) / 2 = 20005.
        QTest::newRow("another unit starts afresh")
            << Samples{{0ms, out, mW, 10}, {5s, out, uW, 40000}} << OptRate(40000);
        QTest::newRow("idle keeps nothing")
            << Samples{{0ms, out, mW, 10}, {5s, BatteryDirection::idle, mW, 10}} << OptRate();
    }

    void average() {
        QFETCH(Samples, samples);
        BatteryRateHistory history;
        for (const Sample& sample : samples) {
            history.add(sample.at, sample.direction, sample.unit, sample.rate);
        }
        QTEST(history.average(), "average");
    }
};

QTEST_GUILESS_MAIN(BatteryRateHistoryTest)
#include "tst_batteryratehistory.moc"
