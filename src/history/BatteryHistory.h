#pragma once

#include "HistorySample.h"
#include "HistoryStore.h"
#include "PellumExport.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class Logger;
class PreferenceSuite;
class SleepWatch;
class SystemBatteryHistory;

// The battery's record that Pellum keeps itself: a sample a minute while it runs, kept for 30
// days, and a health sample a day, kept for good. Samples are held in memory and written in one
// batch every 10 minutes (and whenever flush() is called: on quit, before sleep), so that the
// file is touched six times an hour and a crash loses at most the last 10 minutes.
//
// Another battery (another serial) gets a record of its own: what the charts and health show is
// the current battery's. Recording follows the "keepBatteryHistory" preference; turning it off
// deletes the file. On the first run only, the system's own history of the battery fills the
// span before the record began.
class PELLUM_EXPORT BatteryHistory : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 SAMPLE_INTERVAL_S = 60;
    static constexpr qint64 WRITE_INTERVAL_S = 600;
    static constexpr qint64 KEPT_FOR_S = 30 * 24 * 3600;
    // What is kept in memory at most while the file cannot be written: a day of samples.
    static constexpr qsizetype MOST_PENDING = 24 * 60;

    // The wall clock; in UTC is cheapest, as the tick asks it every five seconds.
    using Clock = std::function<QDateTime()>;
    // What the batteries show now; absent when the machine has no battery to record.
    using Reader = std::function<std::optional<HistoryReading>()>;

    BatteryHistory(QString filePath, Reader reader, PreferenceSuite& defaults, Logger& logger,
                   Clock clock = &QDateTime::currentDateTimeUtc, QObject* parent = nullptr);
    // Writes what is held.
    ~BatteryHistory() override;

    // The system's history to import on the first run; none, nothing is imported.
    void setSystemHistory(std::unique_ptr<SystemBatteryHistory> system);
    // Writes what is held whenever the machine is about to sleep.
    void followSleep(SleepWatch& watch);

    bool isEnabled() const { return enabled_; }
    const QString& filePath() const { return filePath_; }
    // The battery whose record is shown: that of the latest sample.
    const QString& currentBattery() const { return battery_; }

    // At every tick of the battery readers: takes a sample once a minute and writes the batch
    // once it is 10 minutes old.
    void tick();
    // Writes what is held now.
    void flush();
    // Deletes the whole record and starts a new one.
    void clear();

    // The current battery's samples in [from, to), oldest first, written or not.
    QList<HistorySample> samples(qint64 from, qint64 to);
    // The current battery's health samples, oldest first.
    QList<HealthSample> healthSamples();
    // Samples not yet written.
    qsizetype pendingCount() const { return pending_.size(); }
    // Changes whenever the record changes other than by a new sample at its end (cleared,
    // imported, turned on or off, another battery, the clock set back): samples read before
    // then may differ from the record's.
    quint64 revision() const { return revision_; }
    QDateTime now() const { return clock_(); }

Q_SIGNALS:
    // A sample was taken, or the record changed otherwise (then with a new revision).
    void changed();
    void enabledChanged(bool enabled);

private:
    void setEnabled(bool enabled);
    void openStore();
    void takeSample(const QDateTime& now);
    void importSystemHistory();
    void acceptSystemHistory(const QList<HistorySample>& imported);
    qint64 recordStart();

    QString filePath_;
    Reader reader_;
    PreferenceSuite& defaults_;
    Logger& logger_;
    Clock clock_;
    HistoryStore store_;
    std::unique_ptr<SystemBatteryHistory> system_;
    bool enabled_ = false;
    QString battery_;
    QList<RecordedSample> pending_;
    QList<RecordedHealth> pendingHealth_;
    std::optional<qint64> lastSample_;
    qint64 lastWrite_ = 0;
    std::optional<QDate> lastHealthDay_;
    quint64 revision_ = 0;
};
