#pragma once

#include "BatteryHistory.h"
#include "CapturingLogSink.h"
#include "HistoryStore.h"
#include "TestPreferences.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>

namespace HistoryTestSupport {

// A discharging laptop, as the readers give it.
inline HistoryReading discharging(qint64 charge, const char* serial = "SER-A") {
    HistoryReading reading;
    reading.sample.charge = charge;
    reading.sample.powerMilliwatts = -9400;
    reading.sample.status = BatteryChargingStatus::discharging;
    reading.sample.externalPower = false;
    reading.health.maxCapacity = 92;
    reading.health.fullCapacity = 4600;
    reading.health.designCapacity = 5000;
    reading.health.cycleCount = 142;
    reading.serial = QString::fromLatin1(serial);
    return reading;
}

inline HistoryReading charging(qint64 charge, const char* serial = "SER-A") {
    HistoryReading reading = discharging(charge, serial);
    reading.sample.powerMilliwatts = 41500;
    reading.sample.status = BatteryChargingStatus::charging;
    reading.sample.externalPower = true;
    reading.sample.adapterWatts = 65;
    return reading;
}

// The record over a clock of the test's own and a reading it sets, in a state folder of its
// own; the clock starts on a Monday morning, local time.
struct Fixture {
    QTemporaryDir dir;
    TestPreferences preferences;
    CapturingLogSink log;
    QDateTime now{QDate(2026, 3, 2), QTime(8, 0)};
    std::optional<HistoryReading> reading = discharging(80);
    std::unique_ptr<BatteryHistory> history;

    Fixture() { start(); }

    QString path() const { return dir.filePath(QStringLiteral("state/pellum/history.sqlite")); }

    void start() {
        history.reset();
        history = std::make_unique<BatteryHistory>(
            path(), [this] { return reading; }, preferences.suite(), log.logger(),
            [this] { return now; });
    }

    // The readers' ticks, five seconds apart, for so many seconds.
    void run(qint64 seconds, qint64 step = 5) {
        for (qint64 passed = 0; passed < seconds; passed += step) {
            now = now.addSecs(step);
            history->tick();
        }
    }

    // What the file holds, read as `pellum history` reads it: another connection, read-only.
    QList<RecordedSample> written() {
        HistoryStore store(log.logger());
        if (!store.openReadOnly(path())) {
            return {};
        }
        return store.allSamples(0, std::numeric_limits<qint64>::max());
    }
    QList<RecordedHealth> writtenHealth() {
        HistoryStore store(log.logger());
        if (!store.openReadOnly(path())) {
            return {};
        }
        return store.allHealth(0);
    }
    qint64 seconds() const { return now.toSecsSinceEpoch(); }
};

} // namespace HistoryTestSupport
