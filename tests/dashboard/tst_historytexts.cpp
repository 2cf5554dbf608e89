/*
 * Compares whole sentences from HistorySummary and single columns from ChartColumns with values
 * worked out by hand. The functions ending in _data fill a table, and Qt Test runs the function of
 * the same stem once per row, so a new case needs no more than a new row. Samples carry power in
 * milliwatts, negative while the battery drains and positive while it charges; sentences and
 * columns give it as positive watts. The sentences are measured against the fixed moment NOW, so
 * their wording does not depend on when the tests run.
 */
#include "ChartColumns.h"
#include "HistorySummary.h"
#include "HistoryTestDay.h"

#include <QTest>

using namespace HistoryTestDay;

namespace {
// Drops the battery each sample was recorded for, because the summaries take bare samples.
QList<HistorySample> plain(const QList<RecordedSample>& recorded) {
    QList<HistorySample> samples;
    for (const RecordedSample& sample : recorded) {
        samples.append(sample.sample);
    }
    return samples;
}
// Builds a sample in the field order of HistorySample. The adapter's watts at the end stay empty,
// and so does external power unless a row gives it.
HistorySample sample(const QDateTime& time, std::optional<qint64> charge,
                     std::optional<qint64> milliwatts, BatteryChargingStatus status,
                     std::optional<bool> external = std::nullopt) {
    return {time.toSecsSinceEpoch(), charge, milliwatts, status, external, std::nullopt};
}
using S = BatteryChargingStatus;
} // namespace

// What the charts say in words, and how they reduce a month to their pixels.
class TestHistoryTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void summaries_data() {
        QTest::addColumn<QList<HistorySample>>("samples");
        QTest::addColumn<HistorySpan>("span");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("power");
        const qint64 now = NOW.toSecsSinceEpoch();
        Q_UNUSED(now);
        // NOW is Thursday, March 12, 15:00, so the span opens on Wednesday and the first sample is
        // from 15:01 that day. The last sample is recent enough to be called "now" instead of
        // being given a time.
        QTest::newRow("the day")
            << plain(samples()) << HistorySpan::day
            << "Charge over the last 24 hours: 60 % at 15:01, 37 % now; charging from 18:00 to "
               "19:30 and from 12:30 to 13:05; no record from 00:59 to 06:30."
            << "Power over the last 24 hours: 8.7 W on average on battery, at most 25.0 W at "
               "10:42; up to 40.0 W while charging.";
        // The same samples as above. Over a week a clock time alone would fit several days, so the
        // weekday goes in front of it.
        QTest::newRow("over a week the days are named")
            << plain(samples()) << HistorySpan::week
            << "Charge over the last 7 days: 60 % at Wed 15:01, 37 % now; charging from Wed "
               "18:00 to Wed 19:30 and from Thu 12:30 to Thu 13:05; no record from Thu 00:59 to "
               "Thu 06:30."
            << "Power over the last 7 days: 8.7 W on average on battery, at most 25.0 W at Thu "
               "10:42; up to 40.0 W while charging.";
        // The last sample is six hours older than NOW. It therefore gets its date and time instead
        // of "now", and the charging run gets an end instead of "since". The silence after it is
        // not reported as a gap. With no sample on battery, the power sentence keeps just its
        // charging half.
        QTest::newRow("still charging, and an old last sample")
            << QList<HistorySample>{sample(at(12, 9, 0), 20, 30000, S::charging),
                                    sample(at(12, 9, 1), 21, 30000, S::charging)}
            << HistorySpan::month
            << "Charge over the last 30 days: 20 % at Mar 12, 09:00, 21 % at Mar 12, 09:01; "
               "charging from Mar 12, 09:00 to Mar 12, 09:01."
            << "Power over the last 30 days: up to 30.0 W while charging.";
        // The charging run reaches a sample taken at NOW, so it is left open as "since 14:55". The
        // five minutes between samples are too short to count as a gap. The one sample on battery,
        // -9000 mW, is both the average and the maximum of 9.0 W.
        QTest::newRow("charging now")
            << QList<HistorySample>{sample(at(12, 14, 50), 50, -9000, S::discharging),
                                    sample(at(12, 14, 55), 51, 30000, S::charging),
                                    sample(at(12, 15, 0), 52, 30000, S::charging)}
            << HistorySpan::day
            << "Charge over the last 24 hours: 50 % at 14:50, 52 % now; "
               "charging since 14:55."
            << "Power over the last 24 hours: 9.0 W on average on battery, at most 9.0 W at "
               "14:50; up to 30.0 W while charging.";
        QTest::newRow("nothing") << QList<HistorySample>{} << HistorySpan::day
                                 << "Charge over the last 24 hours: nothing recorded yet."
                                 << "Power over the last 24 hours: nothing recorded yet.";
        // One sample gives one value, with no earlier one to start from. Its missing power must
        // lead to "nothing recorded" and not to 0.0 W, even though the list is not empty.
        QTest::newRow("no power reported")
            << QList<HistorySample>{sample(at(12, 15, 0), 80, std::nullopt, S::discharging)}
            << HistorySpan::day << "Charge over the last 24 hours: 80 % now; not charging."
            << "Power over the last 24 hours: nothing recorded yet.";
    }
    void summaries() {
        QFETCH(QList<HistorySample>, samples);
        QFETCH(HistorySpan, span);
        QFETCH(QString, charge);
        QFETCH(QString, power);
        QCOMPARE(HistorySummary::charge(samples, span, NOW.toSecsSinceEpoch()), charge);
        QCOMPARE(HistorySummary::power(samples, span, NOW.toSecsSinceEpoch()), power);
    }

    // Ten samples half an hour apart, from 08:00 to 12:30, leave nine gaps. A charging run here is
    // a single sample, so the last one starts and ends at 12:00. The gaps are equally long and the
    // first is named as the longest, so a later tie must not replace it.
    void manyChargesAreCounted() {
        QList<HistorySample> samples;
        for (int hour = 0; hour < 5; ++hour) {
            samples << sample(at(12, 8 + hour, 0), 50, 30000, S::charging)
                    << sample(at(12, 8 + hour, 30), 60, -8000, S::discharging);
        }
        QCOMPARE(HistorySummary::charge(samples, HistorySpan::day, NOW.toSecsSinceEpoch()),
                 QStringLiteral("Charge over the last 24 hours: 50 % at 08:00, 60 % at 12:30; "
                                "charging 5 times, the last from 12:00 to 12:00; no record 9 "
                                "times, the longest from 08:00 to 08:30."));
    }

    void capacity_data() {
        QTest::addColumn<QList<HealthMonth>>("months");
        QTest::addColumn<QString>("expected");
        // The sentence takes the first and the last month and leaves out January; the cycles are
        // those of the last month.
        QTest::newRow("months")
            << QList<HealthMonth>{{QDate(2025, 12, 1), 97, 101},
                                  {QDate(2026, 1, 1), 95, 118},
                                  {QDate(2026, 3, 1), 92, 142}}
            << "Maximum capacity by month: 97 % in December 2025, 92 % in March 2026; 142 "
               "charge cycles.";
        // With a single month there is nothing to compare, so its value stands alone, and one
        // cycle takes the singular.
        QTest::newRow("one month, one cycle")
            << QList<HealthMonth>{{QDate(2026, 3, 1), 100, 1}}
            << "Maximum capacity by month: 100 % in March 2026; 1 charge cycle.";
        // A cycle count alone makes no sentence: without a capacity the month counts as nothing
        // recorded.
        QTest::newRow("cycles without capacity")
            << QList<HealthMonth>{{QDate(2026, 3, 1), std::nullopt, 12}}
            << "Maximum capacity by month: nothing recorded yet.";
    }
    void capacity() {
        QFETCH(QList<HealthMonth>, months);
        QFETCH(QString, expected);
        QCOMPARE(HistorySummary::capacity(months), expected);
    }

    // Days are folded into months dated on the first. January takes 95 from its later day but
    // keeps 110 cycles from the earlier one, because a missing value does not erase a known one.
    // February has no capacity of its own and must not inherit January's.
    void theMonthsOfTheDays() {
        const QList<HealthMonth> months =
            healthMonths({{0, QDate(2026, 1, 5), 96, 4800, 5000, 110},
                          {0, QDate(2026, 1, 30), 95, 4750, 5000, std::nullopt},
                          {0, QDate(2026, 2, 2), std::nullopt, std::nullopt, 5000, 125}});
        QCOMPARE(months, (QList<HealthMonth>{{QDate(2026, 1, 1), 95, 110},
                                             {QDate(2026, 2, 1), std::nullopt, 125}}));
    }

    // A month on 340 pixel columns: two hours a column. A spike of one minute stays the
    // column's highest; a silence longer than ten minutes leaves columns unjoined.
    void aMonthOnItsPixels() {
        // Thirty days are 2592000 seconds, so one of the 340 columns covers about 7624 seconds, or
        // some 127 samples.
        const qint64 from = NOW.toSecsSinceEpoch() - 30 * 86400;
        QList<HistorySample> samples;
        for (qint64 time = from; time < from + 30 * 86400; time += 60) {
            // The second day gets no samples. Indexes into the list therefore run 1440 minutes
            // behind the clock from there on: sample 5000 is minute 6440.
            const bool asleep = time >= from + 86400 && time < from + 2 * 86400;
            if (!asleep) {
                samples.append({time, 50, -8000, S::discharging, false, std::nullopt});
            }
        }
        samples[5000].powerMilliwatts = -31000;
        samples[7000].externalPower = true;
        samples[7000].status = S::charging;
        const ChartColumns columns(samples, &ChartColumns::watts, from, from + 30 * 86400, 340);
        QCOMPARE(columns.count(), 340);
        const int spike = columns.columnAt(samples[5000].time);
        QCOMPARE(columns.columns()[spike].high, 31.0);
        QCOMPARE(columns.columns()[spike].low, 8.0);
        // The spike lies inside its column with ordinary samples after it, so the highest value
        // keeps it while the last one is back at 8.0.
        QCOMPARE(columns.columns()[spike].last, 8.0);
        QCOMPARE(columns.highest(), 31.0);
        // The day asleep: empty columns, and the first after it starts a new line.
        const int asleep = columns.columnAt(from + 86400 + 3600 * 12);
        // Noon of the silent day is the start of column 17, which lies wholly inside the silence.
        QVERIFY(!columns.columns()[asleep].hasValue());
        // The silence ends 172800 seconds in, about two thirds through column 22. That column has
        // a value from its remaining samples, but no line may reach it from before the silence.
        const int woken = columns.columnAt(from + 2 * 86400);
        QVERIFY(columns.columns()[woken].hasValue());
        QVERIFY(!columns.columns()[woken].joined);
        QVERIFY(columns.columns()[woken + 1].joined);
        // Plugged in and charging where the sample says so, and nowhere else.
        const int plugged = columns.columnAt(samples[7000].time);
        QVERIFY(columns.columns()[plugged].pluggedIn);
        QVERIFY(columns.columns()[plugged].charging);
        // Counting over the whole chart catches a stray mark in a column the checks above do not
        // look at.
        int marks = 0;
        for (const ChartColumns::Column& column : columns.columns()) {
            marks += column.pluggedIn ? 1 : 0;
        }
        QCOMPARE(marks, 1);
    }

    // Waking up on the adapter is no plugging in: the sample before is from before the silence.
    void aSilenceIsNoPlugIn() {
        const qint64 t = NOW.toSecsSinceEpoch() - 3600;
        const QList<HistorySample> samples{{t, 50, -8000, S::discharging, false, std::nullopt},
                                           {t + 1200, 50, 0, S::charged, true, 65}};
        // The samples are twenty minutes apart, beyond the ten that break a line, and fall into
        // different columns. External power does go from false to true between them, so comparing
        // neighbours without looking at the time would set a mark.
        const ChartColumns columns(samples, &ChartColumns::charge, t - 60, t + 1800, 10);
        for (const ChartColumns::Column& column : columns.columns()) {
            QVERIFY(!column.pluggedIn);
        }
    }
};

// Nothing here opens a window, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestHistoryTexts)
#include "tst_historytexts.moc"
