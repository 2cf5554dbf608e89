/*
 * Each tick may turn a reading into a sample held in memory, and a flush hands the held charge and
 * health samples to the store in one batch. Queries join the stored rows with the held ones, so a
 * caller sees a new sample before it is written. Held entries carry their battery's serial,
 * because the current battery can change before a flush. Clearing, importing and switching
 * recording on or off raise the revision, by which a caller knows to read again.
 */
#include "BatteryHistory.h"

#include "Logger.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SleepWatch.h"
#include "SystemBatteryHistory.h"
#include "SystemHistoryImport.h"

#include <QPointer>
#include <algorithm>

BatteryHistory::BatteryHistory(QString filePath, Reader reader, PreferenceSuite& defaults,
                               Logger& logger, Clock clock, QObject* parent)
    : QObject(parent)
    , filePath_(std::move(filePath))
    , reader_(std::move(reader))
    , defaults_(defaults)
    , logger_(logger)
    , clock_(std::move(clock))
    , store_(logger) {
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        if (key == QLatin1String(PreferenceKeys::keepBatteryHistory.name)) {
            setEnabled(defaults_.read(PreferenceKeys::keepBatteryHistory).value_or(true));
        }
    });
    setEnabled(defaults_.read(PreferenceKeys::keepBatteryHistory).value_or(true));
    // The enabled flag starts out false, so the call above returns early when the preference is
    // off too; files left from an earlier run are removed here instead.
    if (!enabled_) {
        HistoryStore::removeFiles(filePath_);
    }
}

BatteryHistory::~BatteryHistory() {
    flush();
}

void BatteryHistory::setSystemHistory(std::unique_ptr<SystemBatteryHistory> system) {
    system_ = std::move(system);
}

void BatteryHistory::followSleep(SleepWatch& watch) {
    connect(&watch, &SleepWatch::aboutToSleep, this, &BatteryHistory::flush);
}

void BatteryHistory::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // Held samples and both markers are dropped before the store is opened, as openStore() sets
    // the health day again from the file.
    pending_.clear();
    pendingHealth_.clear();
    lastSample_.reset();
    lastHealthDay_.reset();
    if (enabled_) {
        openStore();
    } else {
        // Off means gone: nothing of the record stays behind.
        store_.close();
        if (!HistoryStore::removeFiles(filePath_)) {
            logger_.error("Battery history %s could not be deleted", qUtf8Printable(filePath_));
        }
        battery_.clear();
    }
    ++revision_;
    Q_EMIT enabledChanged(enabled_);
    Q_EMIT changed();
}

void BatteryHistory::openStore() {
    const QDateTime now = clock_();
    lastWrite_ = now.toSecsSinceEpoch();
    if (store_.open(filePath_, now)) {
        battery_ = store_.latestBattery().value_or(QString());
        // Taken from the file so that a restart on the same day does not record a second health
        // sample.
        lastHealthDay_ = store_.latestHealthDay(battery_);
    }
}

void BatteryHistory::tick() {
    if (!enabled_) {
        return;
    }
    const QDateTime now = clock_();
    const qint64 seconds = now.toSecsSinceEpoch();
    // A clock set back starts the minutes afresh rather than waiting for the old time.
    if (!lastSample_ || seconds - *lastSample_ >= SAMPLE_INTERVAL_S || seconds < *lastSample_) {
        takeSample(now);
    }
    if (seconds - lastWrite_ >= WRITE_INTERVAL_S || seconds < lastWrite_) {
        flush();
    }
}

void BatteryHistory::takeSample(const QDateTime& now) {
    const std::optional<HistoryReading> reading = reader_();
    if (!reading) {
        // The last sample's time stays as it was, so the next tick asks again instead of waiting a
        // minute.
        return;
    }
    const qint64 seconds = now.toSecsSinceEpoch();
    if (lastSample_ && seconds < *lastSample_) {
        ++revision_;
    }
    lastSample_ = seconds;
    // A battery without a serial, or a reading that missed it, stays the battery it was.
    if (reading->serial && !reading->serial->isEmpty() && *reading->serial != battery_) {
        battery_ = *reading->serial;
        ++revision_;
        // The health day belongs to one battery: another one gets its own health sample even if
        // today's was already taken for the first.
        lastHealthDay_ = store_.isOpen() ? store_.latestHealthDay(battery_) : std::nullopt;
    }
    HistorySample sample = reading->sample;
    sample.time = seconds;
    pending_.append({battery_, sample});
    const HealthSample& health = reading->health;
    // The clock may run in UTC, but the day is the local one: 23:30 UTC is already tomorrow at two
    // hours ahead.
    const QDate today = now.toLocalTime().date();
    // An empty marker differs from any date, so the first reading passes. A reading without health
    // figures leaves the marker alone, and a later one that day can still supply them.
    if (lastHealthDay_ != today &&
        (health.maxCapacity || health.fullCapacity || health.designCapacity || health.cycleCount)) {
        HealthSample daily = health;
        daily.time = seconds;
        daily.day = today;
        pendingHealth_.append({battery_, daily});
        lastHealthDay_ = today;
    }
    if (pending_.size() > MOST_PENDING) {
        pending_.remove(0, pending_.size() - MOST_PENDING);
    }
    Q_EMIT changed();
    // Comes after the sample is held, so that battery_ is up to date and recordStart() finds where
    // the record begins.
    if (system_ && !defaults_.read(PreferenceKeys::systemHistoryImported).value_or(false)) {
        importSystemHistory();
    }
}

void BatteryHistory::flush() {
    if (!enabled_) {
        return;
    }
    const QDateTime now = clock_();
    // Counted from the attempt, not from success: after a failed write the lists are kept and
    // tick() tries again 600 s later.
    lastWrite_ = now.toSecsSinceEpoch();
    if (pending_.isEmpty() && pendingHealth_.isEmpty()) {
        return;
    }
    if (store_.write(pending_, pendingHealth_, lastWrite_ - KEPT_FOR_S, now)) {
        pending_.clear();
        pendingHealth_.clear();
    }
}

void BatteryHistory::clear() {
    if (!enabled_) {
        return;
    }
    pending_.clear();
    pendingHealth_.clear();
    lastSample_.reset();
    lastHealthDay_.reset();
    store_.close();
    if (!HistoryStore::removeFiles(filePath_)) {
        logger_.error("Battery history %s could not be deleted", qUtf8Printable(filePath_));
    }
    // A fresh file has no latest battery, so openStore() would leave the serial empty; it is put
    // back for the samples to come.
    const QString battery = battery_;
    openStore();
    battery_ = battery;
    ++revision_;
    Q_EMIT changed();
}

// The earliest sample of this battery, in the file or still held, or the present moment when there
// is neither.
qint64 BatteryHistory::recordStart() {
    std::optional<qint64> start = store_.isOpen() ? store_.earliestSample(battery_) : std::nullopt;
    for (const RecordedSample& recorded : pending_) {
        if (recorded.battery == battery_) {
            start = std::min(start.value_or(recorded.sample.time), recorded.sample.time);
        }
    }
    return start.value_or(clock_().toSecsSinceEpoch());
}

void BatteryHistory::importSystemHistory() {
    // Asked once, whatever the answer: after the first run the record is Pellum's own, and a
    // record cleared by the user is never filled again from the system's.
    defaults_.write(PreferenceKeys::systemHistoryImported, true);
    // The answer may come after this object is gone, after recording was turned off or after a
    // battery change; in each case it is dropped.
    QPointer<BatteryHistory> self(this);
    const QString battery = battery_;
    system_->request(battery, [self, battery](std::optional<SystemHistory> history) {
        if (!self || !history || !self->enabled_ || self->battery_ != battery) {
            return;
        }
        const qint64 now = self->clock_().toSecsSinceEpoch();
        self->acceptSystemHistory(
            SystemHistoryImport::samples(*history, self->recordStart(), now - KEPT_FOR_S));
    });
}

// Imported samples go straight to the store, past the held list, whose limit of a day would cut
// them.
void BatteryHistory::acceptSystemHistory(const QList<HistorySample>& imported) {
    if (imported.isEmpty()) {
        return;
    }
    QList<RecordedSample> recorded;
    recorded.reserve(imported.size());
    for (const HistorySample& sample : imported) {
        recorded.append({battery_, sample});
    }
    const QDateTime now = clock_();
    if (store_.write(recorded, {}, now.toSecsSinceEpoch() - KEPT_FOR_S, now)) {
        logger_.info("Battery history: %lld samples taken over from the system's history",
                     static_cast<long long>(recorded.size()));
    }
    ++revision_;
    Q_EMIT changed();
}

QList<HistorySample> BatteryHistory::samples(qint64 from, qint64 to) {
    if (!enabled_) {
        return {};
    }
    QList<HistorySample> found =
        store_.isOpen() ? store_.samples(battery_, from, to) : QList<HistorySample>();
    const qsizetype written = found.size();
    for (const RecordedSample& recorded : pending_) {
        const qint64 time = recorded.sample.time;
        if (recorded.battery == battery_ && time >= from && time < to) {
            found.append(recorded.sample);
        }
    }
    // Held samples are newer than written ones, unless the clock was set back.
    if (written > 0 && written < found.size() && found[written - 1].time >= found[written].time) {
        // Stable, so a held sample stays behind a written one of the same second. Written 100, 160
        // and held 130, 160 become 100, 130, 160, 160, and the held 160 then replaces the written
        // one.
        std::stable_sort(
            found.begin(), found.end(),
            [](const HistorySample& a, const HistorySample& b) { return a.time < b.time; });
        // Of two samples of one second, the later taken wins, as in the file.
        QList<HistorySample> unique;
        for (const HistorySample& sample : found) {
            if (!unique.isEmpty() && unique.last().time == sample.time) {
                unique.last() = sample;
            } else {
                unique.append(sample);
            }
        }
        return unique;
    }
    return found;
}

QList<HealthSample> BatteryHistory::healthSamples() {
    if (!enabled_) {
        return {};
    }
    QList<HealthSample> found = store_.isOpen() ? store_.health(battery_) : QList<HealthSample>();
    for (const RecordedHealth& recorded : pendingHealth_) {
        // A held sample counts only if its day is later than the last one listed, so that it does
        // not repeat a stored day.
        if (recorded.battery == battery_ &&
            (found.isEmpty() || found.last().day < recorded.health.day)) {
            found.append(recorded.health);
        }
    }
    return found;
}
