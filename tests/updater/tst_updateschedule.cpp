/*
 * Runs an UpdateSchedule through simulated days and counts the checks it asks for. The schedule
 * reads its time through a lambda over now_, so a test moves that member instead of waiting.
 * Settings and the last check time live in storage_, which is backed by a file, and init() gives
 * each test a new storage and resets the clock. A test may prepare storage_ first, then launches a
 * schedule and steps it with at().
 */
#include "PreferenceSuite.h"
#include "UpdateSchedule.h"
#include "UpdaterKeys.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The schedule of background checks on a clock the test moves.
class TestUpdateSchedule : public QObject {
    Q_OBJECT

    QTemporaryDir dir_{qEnvironmentVariable("PELLUM_TEST_ENV_DIR") + QStringLiteral("/s-XXXXXX")};
    std::unique_ptr<PreferenceSuite> storage_;
    QDateTime now_;
    const QDateTime start_ = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

    std::unique_ptr<UpdateSchedule> launch() {
        auto schedule = std::make_unique<UpdateSchedule>(*storage_, [this] { return now_; });
        schedule->start();
        return schedule;
    }
    // Moves the clock and lets the schedule look at it, as its timer does; how many checks ran.
    int at(UpdateSchedule& schedule, qint64 secondsAfterStart) {
        // A new spy for each call, so the count covers only what this one evaluation emits.
        QSignalSpy due(&schedule, &UpdateSchedule::checkDue);
        now_ = start_.addSecs(secondsAfterStart);
        schedule.evaluate();
        return int(due.count());
    }

private Q_SLOTS:
    void init() {
        // The old storage goes before its file is removed, so nothing it does on destruction can
        // carry settings into the next test.
        storage_.reset();
        QFile::remove(dir_.filePath(QStringLiteral("updates.conf")));
        storage_ = std::make_unique<PreferenceSuite>(dir_.filePath(QStringLiteral("updates.conf")));
        now_ = start_;
    }

    void firstCheckAMinuteAfterStartThenDaily() {
        auto schedule = launch();
        QCOMPARE(schedule->nextCheckTime(), start_.addSecs(60));
        QCOMPARE(at(*schedule, 0), 0);
        QCOMPARE(at(*schedule, 59), 0);
        QCOMPARE(at(*schedule, 60), 1);
        QCOMPARE(storage_->read(UpdaterKeys::lastUpdateCheckTime),
                 start_.addSecs(60).toSecsSinceEpoch());
        QCOMPARE(at(*schedule, 61), 0);
        // The day runs from the check at 60 s, not from the start: 60 + 86400 = 86460, so 86459 is
        // one second too early.
        QCOMPARE(at(*schedule, 60 + 24 * 3600 - 1), 0);
        QCOMPARE(at(*schedule, 60 + 24 * 3600), 1);
        QCOMPARE(at(*schedule, 60 + 24 * 3600 + 5), 0);
    }

    // A restart does not bring the next check forward.
    void noSecondCheckAcrossARestart() {
        {
            auto schedule = launch();
            QCOMPARE(at(*schedule, 60), 1);
        }
        now_ = start_.addSecs(2 * 3600);
        storage_ = std::make_unique<PreferenceSuite>(dir_.filePath(QStringLiteral("updates.conf")));
        auto restarted = std::make_unique<UpdateSchedule>(*storage_, [this] { return now_; });
        restarted->start();
        // Restarted at 7200 s, its first minute ends at 7260. At 7261 that minute alone would
        // allow a check, but the stored one at 60 s holds it back until 86460.
        QCOMPARE(at(*restarted, 2 * 3600 + 61), 0);
        QCOMPARE(at(*restarted, 60 + 24 * 3600 - 1), 0);
        QCOMPARE(at(*restarted, 60 + 24 * 3600), 1);
    }

    // Long after the last check, a restart checks a minute after start, not at once.
    void overdueCheckWaitsTheFirstMinute() {
        storage_->write(UpdaterKeys::lastUpdateCheckTime, start_.addDays(-3).toSecsSinceEpoch());
        auto schedule = launch();
        QCOMPARE(at(*schedule, 30), 0);
        QCOMPARE(at(*schedule, 60), 1);
    }

    void userCheckCounts() {
        auto schedule = launch();
        now_ = start_.addSecs(30);
        schedule->recordCheck();
        // The user's check at 30 s takes the place of the one due at 60 s and starts a new day,
        // ending at 30 + 86400 = 86430 s.
        QCOMPARE(at(*schedule, 60), 0);
        QCOMPARE(at(*schedule, 30 + 24 * 3600), 1);
    }

    void nothingWhileAutomaticChecksAreOff() {
        storage_->write(UpdaterKeys::automaticallyChecksForUpdates, false);
        auto schedule = launch();
        QCOMPARE(schedule->nextCheckTime(), std::nullopt);
        QCOMPARE(at(*schedule, 3 * 24 * 3600), 0);
        storage_->write(UpdaterKeys::automaticallyChecksForUpdates, true);
        schedule->settingsChanged();
        // The clock stands where it gave no check before, so only the changed setting can make the
        // difference.
        QCOMPARE(at(*schedule, 3 * 24 * 3600), 1);
    }

    // A clock set back past the last check waits one interval, not until that date returns.
    void clockSetBack() {
        storage_->write(UpdaterKeys::lastUpdateCheckTime, start_.addDays(30).toSecsSinceEpoch());
        auto schedule = launch();
        // Counting from the stored date would give day 31; the interval is counted from the
        // present clock instead.
        QCOMPARE(schedule->nextCheckTime(), start_.addSecs(24 * 3600));
    }
};

QTEST_GUILESS_MAIN(TestUpdateSchedule)
#include "tst_updateschedule.moc"
