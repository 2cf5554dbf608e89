#pragma once

#include "HistorySample.h"
#include "SqliteDatabase.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Logger;

// The record's SQLite file: the minute samples, the daily health samples and the batteries they
// belong to. Written in WAL mode, so that a crash can lose at most the batch being written and
// never the file, and so that a reader (pellum history) never blocks the writer.
//
// A file that is damaged, locked by another program beyond a moment, or written by a newer
// Pellum is set aside (renamed with the time, with its journal) with one log line, and a fresh
// one takes its place: the record goes on and nothing of the old file is deleted.
class HistoryStore {
public:
    static constexpr int SCHEMA_VERSION = 1;
    // How long a write waits for another program's lock before the file counts as locked.
    static constexpr int BUSY_TIMEOUT_MS = 100;

    explicit HistoryStore(Logger& logger);

    // Opens (creating it and its folder) the file for writing; false when it cannot be written
    // at all, which is logged once. now names a file set aside.
    bool open(const QString& path, const QDateTime& now);
    // Opens an existing file to read it only; false (with the reason) when there is none or it
    // is not readable.
    bool openReadOnly(const QString& path, QString* why = nullptr);
    bool isOpen() const { return database_.isOpen(); }
    void close();
    const QString& path() const { return path_; }
    // Where the last damaged or locked file went; empty when none was set aside.
    const QString& setAsidePath() const { return setAside_; }

    // One transaction: the samples (a later one replaces one of the same second), the health
    // samples (the first of a battery's day is kept), and the samples older than expireBefore
    // go. A damaged or locked file is set aside and the batch goes into a fresh one; false when
    // that cannot be written either (the caller keeps the batch).
    bool write(const QList<RecordedSample>& samples, const QList<RecordedHealth>& health,
               qint64 expireBefore, const QDateTime& now);

    // The battery's samples from `from` (inclusive) to `to` (exclusive), oldest first.
    QList<HistorySample> samples(const QString& battery, qint64 from, qint64 to);
    // Every battery's samples in the span, oldest first.
    QList<RecordedSample> allSamples(qint64 from, qint64 to);
    // The battery's health samples, oldest first.
    QList<HealthSample> health(const QString& battery);
    QList<RecordedHealth> allHealth(qint64 from);
    // The battery of the newest sample.
    std::optional<QString> latestBattery();
    std::optional<qint64> earliestSample(const QString& battery);
    std::optional<QDate> latestHealthDay(const QString& battery);

    // Deletes the file with its journal; true when none of them is left.
    static bool removeFiles(const QString& path);

private:
    enum class Problem { none, damaged, locked, newer, unwritable };

    Problem openAt(const QString& path);
    Problem problemOf(int code) const;
    bool setAsideAndStartAfresh(Problem problem, const QDateTime& now);
    bool writeOnce(const QList<RecordedSample>& samples, const QList<RecordedHealth>& health,
                   qint64 expireBefore, Problem* problem);
    // SQLite's result code; the id of the battery, added when it is new.
    int batteryId(const QString& serial, qint64 firstSeen, qint64* id);
    void logUnwritable(const QString& reason);

    Logger& logger_;
    SqliteDatabase database_;
    QString path_;
    QString setAside_;
    bool unwritableLogged_ = false;
};
