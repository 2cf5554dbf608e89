/*
 * Runs BatteryHistory on a clock that moves when the fixture's run() moves it, five seconds per
 * tick unless a test asks for larger steps. The history takes one sample a minute, holds it in
 * memory and writes what it holds every ten minutes, so the tests tell two views apart: samples(),
 * which includes what is still held, and written(), which opens the file through a second
 * connection. Expected counts follow from that rhythm: the first tick takes a sample, and the next
 * is due sixty seconds later. The later tests upset it with restarts, swapped batteries, clock
 * changes, clearing and a folder that cannot be written.
 */
#include "BatteryHistory.h"
#include "HistoryTestSupport.h"
#include "PreferenceKeys.h"
#include "SleepWatch.h"
#include "SystemBatteryHistory.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace HistoryTestSupport;

namespace {
// Reduces samples to their times, so a whole run can be compared with one list.
QList<qint64> times(const QList<HistorySample>& samples) {
    QList<qint64> found;
    for (const HistorySample& sample : samples) {
        found.append(sample.time);
    }
    return found;
}
// The system's history as a fixed answer, counting the requests.
class FakeSystemHistory final : public SystemBatteryHistory {
public:
    // The counter belongs to the test because the history takes ownership of this object. It also
    // lets two fakes, one before and one after a restart, add to the same count.
    FakeSystemHistory(int& asked, SystemHistory history) : asked_(asked), history_(history) {}
    // Answers before returning, so the imported samples are in place as soon as the tick that
    // asked is over.
    void request(const QString& serial, Answer answer) override {
        ++asked_;
        serials.append(serial);
        answer(history_);
    }
    QStringList serials;

private:
    int& asked_;
    SystemHistory history_;
};

// Lists the serials without repeats in the order they first appear, so comparing with an exact
// list checks their order in the file as well.
QStringList batteries(const QList<RecordedSample>& samples) {
    QStringList found;
    for (const RecordedSample& sample : samples) {
        if (!found.contains(sample.battery)) {
            found.append(sample.battery);
        }
    }
    return found;
}
} // namespace

class TestBatteryHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSampleAMinuteWrittenEveryTenMinutes() {
        Fixture f;
        const qint64 start = f.seconds();
        // One tick short of ten minutes. Samples fall at 5, 65 and so on up to 545 seconds, which
        // makes ten.
        f.run(595);
        // Ten minutes of samples held, none written yet: the file exists and holds none.
        QVERIFY(QFileInfo::exists(f.path()));
        QCOMPARE(f.written().size(), 0);
        // The range ends one second past the clock, so that a sample taken at this very second
        // lies inside it.
        QCOMPARE(times(f.history->samples(0, f.seconds() + 1)),
                 (QList<qint64>{start + 5, start + 65, start + 125, start + 185, start + 245,
                                start + 305, start + 365, start + 425, start + 485, start + 545}));
        // The tick at 600 seconds writes the batch. The eleventh sample is not due until 605,
        // which is why nothing is pending afterwards.
        f.run(5);
        const QList<RecordedSample> written = f.written();
        QCOMPARE(written.size(), 10);
        QCOMPARE(f.history->pendingCount(), 0);
        // Every field as it was read, and the battery it belongs to.
        QCOMPARE(written.first().battery, QStringLiteral("SER-A"));
        QCOMPARE(written.first().sample.time, start + 5);
        QCOMPARE(written.first().sample.charge, 80);
        QCOMPARE(written.first().sample.powerMilliwatts, -9400);
        QCOMPARE(written.first().sample.status, BatteryChargingStatus::discharging);
        QCOMPARE(written.first().sample.externalPower, false);
        QCOMPARE(written.first().sample.adapterWatts, std::nullopt);
        // Read back through the record, the same.
        QCOMPARE(f.history->samples(0, f.seconds() + 1).first(), written.first().sample);
    }

    void aChargingSampleKeepsTheAdapter() {
        Fixture f;
        f.reading = charging(55);
        // A minute of ticks takes a single sample, at five seconds, and the flush saves waiting
        // for the batch.
        f.run(60);
        f.history->flush();
        const HistorySample sample = f.written().first().sample;
        QCOMPARE(sample.powerMilliwatts, 41500);
        QCOMPARE(sample.status, BatteryChargingStatus::charging);
        QCOMPARE(sample.externalPower, true);
        QCOMPARE(sample.adapterWatts, 65);
    }

    void flushWritesWhatIsHeld() {
        Fixture f;
        // Three samples, at 5, 65 and 125 seconds.
        f.run(180);
        QCOMPARE(f.written().size(), 0);
        f.history->flush();
        QCOMPARE(f.written().size(), 3);
        // The next batch is due ten minutes after this one, not after the last.
        f.run(595);
        // Now at 775 seconds. The old rhythm would have written at 600, but the flush at 180 moved
        // the next batch to 780. By then ten more samples are held, which makes the 13 below.
        QCOMPARE(f.written().size(), 3);
        f.run(5);
        QCOMPARE(f.written().size(), 13);
    }

    void writtenBeforeSleepAndOnDestruction() {
        Fixture f;
        SleepWatch watch;
        f.history->followSleep(watch);
        f.run(120);
        // The test sends the signal itself. What is held must reach the file while the signal is
        // handled, because the machine may be asleep right after.
        Q_EMIT watch.aboutToSleep();
        QCOMPARE(f.written().size(), 2);
        f.run(120);
        // Two more samples are held and no batch is due, so it is the destructor that writes them.
        // Reading the file afterwards works because written() opens it on its own.
        f.history.reset();
        QCOMPARE(f.written().size(), 4);
    }

    void noBatteryNoSample() {
        Fixture f;
        f.reading.reset();
        // Two batch periods pass, so an empty sample would have reached the file by now.
        f.run(1200);
        QCOMPARE(f.written().size(), 0);
        QCOMPARE(f.history->samples(0, f.seconds() + 1).size(), 0);
    }

    void keptForThirtyDaysHealthForGood() {
        Fixture f;
        const qint64 start = f.seconds();
        // A sample a minute for 31 days and an hour; one health sample each local day.
        f.run(31 * 86400 + 3600, 60);
        f.history->flush();
        const QList<RecordedSample> written = f.written();
        QVERIFY(!written.isEmpty());
        QVERIFY2(written.first().sample.time >= f.seconds() - 30 * 86400,
                 qPrintable(QString::number(f.seconds() - written.first().sample.time)));
        // Together with the check above, this puts the oldest sample within two minutes of the
        // limit. Of the 44700 samples taken, 30 × 1440 + 1 remain, as both ends of the thirty days
        // count.
        QVERIFY(written.first().sample.time < f.seconds() - 30 * 86400 + 120);
        // The sample of exactly thirty days ago is the oldest kept.
        QCOMPARE(written.size(), 30 * 1440 + 1);
        const QList<RecordedHealth> health = f.writtenHealth();
        // March 2 to April 2, both included, are 32 local dates. The first is still there although
        // the samples of that day are gone.
        QCOMPARE(health.size(), 32);
        QCOMPARE(health.first().health.day, QDate(2026, 3, 2));
        // With steps of a minute the first tick, and so the first sample, comes after sixty
        // seconds.
        QCOMPARE(health.first().health.time, start + 60);
        QCOMPARE(health.last().health.day, QDate(2026, 4, 2));
        QCOMPARE(health.first().health.maxCapacity, 92);
        QCOMPARE(health.first().health.fullCapacity, 4600);
        QCOMPARE(health.first().health.designCapacity, 5000);
        QCOMPARE(health.first().health.cycleCount, 142);
        QCOMPARE(f.history->healthSamples().size(), 32);
    }

    void theFirstHealthSampleOfADayIsKeptAcrossRestarts() {
        Fixture f;
        f.run(60);
        // A different count on the same day makes it visible which health sample survives.
        f.reading->health.cycleCount = 143;
        f.start(); // a restart the same day
        f.run(60);
        f.history->flush();
        // The new history has to find the day's entry in the file; memory of its own would not
        // tell it that the day is done.
        QCOMPARE(f.writtenHealth().size(), 1);
        QCOMPARE(f.writtenHealth().first().health.cycleCount, 142);
        // Some sixteen hours later, not a full day. A new health sample follows the local date,
        // not the time passed.
        f.now = QDateTime(QDate(2026, 3, 3), QTime(0, 0, 30));
        f.run(60);
        f.history->flush();
        QCOMPARE(f.writtenHealth().size(), 2);
        QCOMPARE(f.writtenHealth().last().health.cycleCount, 143);
    }

    void anotherBatteryIsKeptApart() {
        Fixture f;
        f.run(20 * 60);
        const qint64 swapped = f.seconds();
        f.reading = discharging(100, "SER-B");
        f.reading->health.designCapacity = 6000;
        // A second set of twenty samples, the first of them five seconds after the swap.
        f.run(20 * 60);
        f.history->flush();
        // The charts show the battery in the machine; the file keeps both.
        QCOMPARE(f.history->currentBattery(), QStringLiteral("SER-B"));
        const QList<HistorySample> shown = f.history->samples(0, f.seconds() + 1);
        QCOMPARE(shown.size(), 20);
        QVERIFY(shown.first().time > swapped);
        QCOMPARE(shown.first().charge, 100);
        // Both batteries have a health sample from the same day, so the day alone does not
        // identify one.
        QCOMPARE(f.history->healthSamples().size(), 1);
        QCOMPARE(f.history->healthSamples().first().designCapacity, 6000);
        QCOMPARE(batteries(f.written()), (QStringList{"SER-A", "SER-B"}));
        QCOMPARE(f.written().size(), 40);
        // A reading without a serial stays with the battery it was.
        f.reading->serial.reset();
        f.run(60);
        QCOMPARE(f.history->currentBattery(), QStringLiteral("SER-B"));
        // The first battery back: its own record again, and it survives a restart.
        f.reading = discharging(70, "SER-A");
        f.run(60);
        f.history->flush();
        // No tick follows the restart, so the current battery below can come from nowhere but the
        // file.
        f.start();
        QCOMPARE(f.history->currentBattery(), QStringLiteral("SER-A"));
        // The twenty samples from the start and the one since its return.
        QCOMPARE(f.history->samples(0, f.seconds() + 1).size(), 21);
        // The first battery already had its health sample for this day, and coming back must not
        // add a second.
        QCOMPARE(f.history->healthSamples().size(), 1);
        QCOMPARE(f.history->healthSamples().first().designCapacity, 5000);
    }

    void aClockSetBackKeepsTheSamplesInOrder() {
        Fixture f;
        f.run(300);
        // The samples so far now lie up to an hour ahead of the clock. Waiting for it to catch up
        // would leave an hour without samples, so the two minutes that follow must add two to the
        // first five.
        f.now = f.now.addSecs(-3600);
        f.run(120);
        // The range reaches two hours past the clock to take in the samples from before the
        // change.
        const QList<qint64> found = times(f.history->samples(0, f.seconds() + 7200));
        QCOMPARE(found.size(), 7);
        // The last two samples recorded carry the earliest times, so the order of recording is not
        // enough.
        QVERIFY(std::is_sorted(found.begin(), found.end()));
    }

    void turningItOffDeletesTheRecord() {
        Fixture f;
        QSignalSpy changes(f.history.get(), &BatteryHistory::enabledChanged);
        f.run(1200);
        QVERIFY(QFileInfo::exists(f.path()));
        f.preferences.suite().write(PreferenceKeys::keepBatteryHistory, false);
        // No tick has run since the preference was written: the switch takes effect at once and is
        // announced once.
        QCOMPARE(changes.size(), 1);
        QVERIFY(!f.history->isEnabled());
        // SQLite keeps a write-ahead log and a shared memory file beside the database. Samples can
        // still sit in the log, so deleting the database alone would not delete the record.
        for (const char* name : {"", "-wal", "-shm"}) {
            QVERIFY2(!QFileInfo::exists(f.path() + QLatin1String(name)), name);
        }
        QCOMPARE(f.history->samples(0, f.seconds() + 1).size(), 0);
        // Ticks go on while the history is off and must not create the file again.
        f.run(1200);
        QVERIFY(!QFileInfo::exists(f.path()));
        // Off from the start: nothing is recorded.
        f.start();
        f.run(1200);
        QVERIFY(!QFileInfo::exists(f.path()));
        // On again: a record from then on.
        f.preferences.suite().write(PreferenceKeys::keepBatteryHistory, true);
        // The same object picks up the change without a restart.
        f.run(600);
        QCOMPARE(f.written().size(), 10);
    }

    void clearingStartsANewRecord() {
        Fixture f;
        QSignalSpy changed(f.history.get(), &BatteryHistory::changed);
        // Of 25 samples 20 are in the file and five still in memory, so clearing has to empty
        // both.
        f.run(1500);
        // This empties the spy, not the history, so that the count below is that of the clearing
        // alone.
        changed.clear();
        f.history->clear();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.written().size(), 0);
        QCOMPARE(f.writtenHealth().size(), 0);
        QCOMPARE(f.history->samples(0, f.seconds() + 1).size(), 0);
        f.run(600);
        QCOMPARE(f.written().size(), 10);
        // The day's health sample was already taken before the clearing; the new record needs its
        // own.
        QCOMPARE(f.writtenHealth().size(), 1);
    }

    void theSystemsHistoryOnTheFirstRunOnly() {
        Fixture f;
        int asked = 0;
        const qint64 start = f.seconds();
        // One point of charge and one of power, both ten minutes before the record begins.
        const SystemHistory system{{{start - 600, 90, SystemHistoryPoint::State::discharging}},
                                   {{start - 600, 8.0, SystemHistoryPoint::State::discharging}}};
        f.history->setSystemHistory(std::make_unique<FakeSystemHistory>(asked, system));
        f.run(5);
        QCOMPARE(asked, 1);
        // The eleven minutes the point holds, up to the record's first sample, then that sample.
        const QList<HistorySample> samples = f.history->samples(0, f.seconds() + 1);
        // Minutes -10 to 0 make eleven samples with the point's values, and the record's own at
        // five seconds is the twelfth.
        QCOMPARE(samples.size(), 12);
        QCOMPARE(samples.first().time, start - 600);
        QCOMPARE(samples.first().charge, 90);
        // The system's 8.0 W carry no sign; the discharging state turns them into -8000 mW.
        QCOMPARE(samples.first().powerMilliwatts, -8000);
        QCOMPARE(samples.last().charge, 80);
        // Not at the next start, nor after the record was cleared.
        f.start();
        // A second fake on the same counter, so a request after the restart would show.
        f.history->setSystemHistory(std::make_unique<FakeSystemHistory>(asked, system));
        f.run(600);
        // An empty record after clearing must not pass for a first run, or the history just
        // deleted would come back from the system.
        f.history->clear();
        f.run(600);
        QCOMPARE(asked, 1);
    }

    void anUnwritableFolderKeepsADayInMemory() {
        Fixture f;
        // The fixture has already started a history, so it is closed before its folder is removed.
        f.history.reset();
        QVERIFY(QDir(f.dir.path()).removeRecursively() && QDir().mkpath(f.dir.path()));
        // A file where the state folder should be: nothing can be created under it.
        QFile blocker(f.dir.filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.start();
        // Two days are 2880 samples, more than may be held, so the number kept is the limit and
        // not the number taken.
        f.run(2 * 86400, 60);
        QCOMPARE(f.history->samples(0, f.seconds() + 1).size(), BatteryHistory::MOST_PENDING);
        // Said once, not at every batch.
        QCOMPARE(f.log.lines().size(), 1);
        QVERIFY2(f.log.messages().first().contains(QLatin1String("cannot be written")),
                 qPrintable(f.log.messages().first()));
        // Writable again: the next batch writes what was held.
        QVERIFY(QFile::remove(blocker.fileName()));
        // Ten more samples come in before the batch is written and push out ten of those held. The
        // number written is therefore still the limit.
        f.run(600, 60);
        QCOMPARE(f.written().size(), BatteryHistory::MOST_PENDING);
        QCOMPARE(f.history->pendingCount(), 0);
    }
};

// As with the text tests, a core application without windows is enough.
QTEST_GUILESS_MAIN(TestBatteryHistory)
#include "tst_batteryhistory.moc"
