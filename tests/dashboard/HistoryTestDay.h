/*
 * Builds a fixed record of battery samples and monthly health figures and puts a dashboard on top
 * of it. The two builder functions work from constants alone. The fixture writes their output to a
 * database in a temporary directory, then creates the history over that path and the view over the
 * history. Time comes from a value in the fixture instead of the system clock, so the history is
 * told the same moment on each run. A test constructs the fixture first and then opens a section.
 */
#pragma once

#include "AppStatus.h"
#include "BatteryData.h"
#include "BatteryHistory.h"
#include "CapturingLogSink.h"
#include "DashboardView.h"
#include "HistoryStore.h"
#include "StoredData.h"
#include "TestPreferences.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>

// A day of a laptop for the history section, up to Thursday 12 March 2026, 15:00 (the tests
// run in UTC): on battery from 15:00 the day before, plugged in at 18:00 and full by 19:30,
// asleep from 01:00 to 06:30, off the adapter at 08:10 with a build that draws 25 W at 10:42,
// plugged in again over lunch from 12:30 to 13:05, and at 37 % now. Its health over four months.
namespace HistoryTestDay {

inline QDateTime at(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

inline const QDateTime NOW = at(12, 15, 0);

inline QList<RecordedSample> samples() {
    QList<RecordedSample> samples;
    // Appends one sample a minute, with the charge on a straight line between its two ends. The
    // end is exclusive, so the next span can begin at that very minute without a duplicate.
    const auto add = [&](const QDateTime& from, const QDateTime& to, double fromCharge,
                         double toCharge, qint64 milliwatts, BatteryChargingStatus status) {
        const qint64 start = from.toSecsSinceEpoch();
        const qint64 end = to.toSecsSinceEpoch();
        for (qint64 time = start; time < end; time += 60) {
            const double share = double(time - start) / double(end - start);
            HistorySample sample;
            sample.time = time;
            sample.charge = qRound(fromCharge + (toCharge - fromCharge) * share);
            sample.powerMilliwatts = milliwatts;
            sample.status = status;
            sample.externalPower = status != BatteryChargingStatus::discharging;
            sample.adapterWatts =
                sample.externalPower == true ? std::optional<qint64>(65) : std::nullopt;
            samples.append({QStringLiteral("SER-A"), sample});
        }
    };
    using S = BatteryChargingStatus;
    add(at(11, 15, 1), at(11, 18, 0), 60, 35, -9000, S::discharging);
    add(at(11, 18, 0), at(11, 19, 31), 35, 100, 40000, S::charging);
    add(at(11, 19, 31), at(12, 1, 0), 100, 100, 0, S::charged);
    // Nothing is added between 01:00 and 06:30, so the sleep is a gap in the record and not a run
    // of idle samples.
    add(at(12, 6, 30), at(12, 8, 10), 100, 100, 0, S::charged);
    add(at(12, 8, 10), at(12, 10, 42), 100, 70, -8000, S::discharging);
    add(at(12, 10, 42), at(12, 10, 44), 70, 69, -25000, S::discharging);
    add(at(12, 10, 44), at(12, 12, 30), 69, 50, -8000, S::discharging);
    add(at(12, 12, 30), at(12, 13, 6), 50, 68, 35000, S::charging);
    // Ends at 15:01 so that 15:00 itself gets a sample: 114 of 115 minutes in, 68 - 31 * 114 / 115
    // is 37.3, rounded to 37.
    add(at(12, 13, 6), at(12, 15, 1), 68, 37, -9500, S::discharging);
    return samples;
}

inline QList<RecordedHealth> health() {
    QList<RecordedHealth> days;
    const struct {
        int month;
        qint64 capacity;
        qint64 cycles;
    } months[] = {{12, 97, 101}, {1, 95, 118}, {2, 94, 130}, {3, 92, 142}};
    for (const auto& month : months) {
        const QDate day(month.month == 12 ? 2025 : 2026, month.month, 10);
        // The full charge is derived from the percentage, so the two agree: 97 gives 4850 out of
        // 5000.
        days.append({QStringLiteral("SER-A"),
                     {QDateTime(day, QTime(9, 0), QTimeZone::utc()).toSecsSinceEpoch(), day,
                      month.capacity, month.capacity * 50, 5000, month.cycles}});
    }
    return days;
}

// The dashboard over a record of that day.
struct Fixture {
    QTemporaryDir dir;
    TestPreferences preferences;
    CapturingLogSink log;
    // The history's clock reads this at each call, so a test can move time by assigning it.
    QDateTime now = NOW;
    StoredData stored{preferences.suite(), log.logger()};
    BatteryData data;
    AppStatus status;
    std::unique_ptr<BatteryHistory> history;
    // Declared after the history, so it is destroyed before the object it was given a raw pointer
    // to.
    std::unique_ptr<DashboardView> view;

    explicit Fixture(bool withDay = true) {
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        if (withDay) {
            // The store lives only in this block and is gone before the history gets the same
            // path.
            HistoryStore store(log.logger());
            store.open(path, now);
            store.write(samples(), health(), 0, now);
        }
        // The reading source yields nothing, so no live reading comes from it. The clock captures
        // this, so the fixture must stay at its address.
        history = std::make_unique<BatteryHistory>(
            path, [] { return std::optional<HistoryReading>(); }, preferences.suite(), log.logger(),
            [this] { return now; });
        view = std::make_unique<DashboardView>(
            data, stored, status, [] {}, history.get(), &preferences.suite());
    }

    // The section is selected before the view hears that the panel opened.
    void open(DashboardMenuButton section = DashboardMenuButton::history) {
        status.setDashboardItemSelected(section);
        view->panelOpened();
    }
};

} // namespace HistoryTestDay
