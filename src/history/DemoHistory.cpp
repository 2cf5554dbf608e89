#include "DemoHistory.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 DAYS = 30;
constexpr double FULL_WH = 52.0;

// What the laptop does at a local time: in use on battery, on the adapter, or asleep.
enum class Doing { asleep, onBattery, onAdapter };

Doing doing(const QDateTime& time) {
    const int minute = time.time().hour() * 60 + time.time().minute();
    const int weekday = time.date().dayOfWeek();
    if (weekday >= 6) {
        // A couple of hours on Saturday and Sunday afternoons.
        return minute >= 14 * 60 && minute < 16 * 60 + 30 ? Doing::onBattery : Doing::asleep;
    }
    if (minute < 9 * 60) {
        return Doing::onAdapter;
    }
    if (minute < 12 * 60 + 30) {
        return Doing::onBattery;
    }
    if (minute < 13 * 60 + 5) {
        return Doing::onAdapter;
    }
    if (minute < 18 * 60) {
        return Doing::onBattery;
    }
    return minute < 23 * 60 ? Doing::onAdapter : Doing::asleep;
}

} // namespace

QList<RecordedSample> DemoHistory::samples(const QDateTime& end) {
    const QString battery = QString::fromLatin1(SERIAL);
    // Seeded by the end's day: the same month for the same end.
    QRandomGenerator random(quint32(end.date().toJulianDay()));
    QList<RecordedSample> samples;
    samples.reserve(DAYS * 24 * 60);
    double charge = 100;
    const qint64 last = end.toSecsSinceEpoch() / 60 * 60 - 60;
    for (qint64 time = last - DAYS * 86400 + 60; time <= last; time += 60) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(time).toLocalTime();
        const Doing now = doing(local);
        if (now == Doing::asleep) {
            // Asleep, the record has nothing; the battery loses a little.
            charge = std::max(5.0, charge - 0.004);
            continue;
        }
        HistorySample sample;
        sample.time = time;
        double watts = 0;
        if (now == Doing::onBattery) {
            // Light work with a build or a video call now and then.
            watts = 6.5 + random.bounded(3.0) + (random.bounded(40) == 0 ? 18.0 : 0.0);
            charge = std::max(3.0, charge - watts / FULL_WH * 100.0 / 60.0);
            sample.status = BatteryChargingStatus::discharging;
            sample.externalPower = false;
            sample.powerMilliwatts = -qint64(std::lround(watts * 1000));
        } else {
            sample.externalPower = true;
            sample.adapterWatts = 65;
            if (charge < 99.5) {
                // Fast to 80 %, slower to full.
                watts = charge < 80 ? 42.0 + random.bounded(3.0) : 16.0 + random.bounded(2.0);
                charge = std::min(100.0, charge + watts / FULL_WH * 100.0 / 60.0);
                sample.status = charge >= 99.5 ? BatteryChargingStatus::finishingCharge
                                               : BatteryChargingStatus::charging;
                sample.powerMilliwatts = qint64(std::lround(watts * 1000));
            } else {
                sample.status = BatteryChargingStatus::charged;
                sample.powerMilliwatts = 0;
            }
        }
        sample.charge = qint64(std::floor(charge));
        samples.append({battery, sample});
    }
    return samples;
}

QList<RecordedHealth> DemoHistory::health(const QDateTime& end) {
    const QString battery = QString::fromLatin1(SERIAL);
    constexpr qint64 DESIGN = 5000;
    constexpr int SPAN_DAYS = 300;
    QList<RecordedHealth> health;
    const QDate last = end.toLocalTime().date();
    for (int ago = SPAN_DAYS; ago >= 0; --ago) {
        const QDate day = last.addDays(-ago);
        const int passed = SPAN_DAYS - ago;
        HealthSample sample;
        sample.day = day;
        sample.time = QDateTime(day, QTime(9, 0)).toSecsSinceEpoch();
        // From 4890 mAh and 30 cycles to the demo battery's 4600 mAh and 142 cycles.
        sample.fullCapacity = 4890 - 290 * passed / SPAN_DAYS;
        sample.designCapacity = DESIGN;
        sample.maxCapacity = *sample.fullCapacity * 100 / DESIGN;
        sample.cycleCount = 30 + 112 * passed / SPAN_DAYS;
        health.append({battery, sample});
    }
    return health;
}
