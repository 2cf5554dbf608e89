/*
 * Decides when a background check is due and wakes itself to announce it. A start, a recorded
 * check, a changed setting and a wake-up all end in arm(), which recomputes the time and restarts
 * the one timer. The last check lives in storage but the start time only in memory, so until
 * start() has run nothing is due and the timer stays stopped.
 */
#include "UpdateSchedule.h"

#include "PreferenceSuite.h"
#include "UpdaterKeys.h"

#include <algorithm>

UpdateSchedule::UpdateSchedule(PreferenceSuite& storage, Clock clock, QObject* parent)
    : QObject(parent)
    , storage_(storage)
    , clock_(std::move(clock)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &UpdateSchedule::evaluate);
}

void UpdateSchedule::start() {
    started_ = clock_();
    arm();
}

std::optional<QDateTime> UpdateSchedule::nextCheckTime() const {
    if (!started_ || !storage_.read(UpdaterKeys::automaticallyChecksForUpdates).value_or(true)) {
        return std::nullopt;
    }
    const QDateTime now = clock_();
    QDateTime next = started_->addSecs(FIRST_CHECK_DELAY.count());
    if (const std::optional<qint64> last = storage_.read(UpdaterKeys::lastUpdateCheckTime)) {
        const qint64 interval = std::chrono::seconds(CHECK_INTERVAL).count();
        // A last check in the future means the clock was set back: wait one interval from now
        // rather than until that day comes round.
        QDateTime due = QDateTime::fromSecsSinceEpoch(*last, Qt::UTC).addSecs(interval);
        due = std::min(due, now.addSecs(interval));
        // The later time wins: after a start at 12:00, a last check at 10:00 today gives 10:00
        // tomorrow, and one from three days ago gives 12:01 today.
        next = std::max(next, due);
    }
    return next;
}

void UpdateSchedule::evaluate() {
    const std::optional<QDateTime> next = nextCheckTime();
    if (next && clock_() >= *next) {
        // Recorded before the signal, so a slot that asks for nextCheckTime() already sees the
        // following check.
        recordCheck();
        Q_EMIT checkDue();
    }
    arm();
}

void UpdateSchedule::recordCheck() {
    storage_.write(UpdaterKeys::lastUpdateCheckTime, clock_().toSecsSinceEpoch());
    arm();
}

void UpdateSchedule::settingsChanged() {
    arm();
}

void UpdateSchedule::arm() {
    const std::optional<QDateTime> next = nextCheckTime();
    if (!next) {
        timer_.stop();
        return;
    }
    // An overdue check gives a wait of 0; one 24 hours off gives 30 minutes, after which
    // evaluate() finds nothing due and arms again.
    const qint64 wait = std::clamp<qint64>(clock_().msecsTo(*next), 0,
                                           std::chrono::milliseconds(LONGEST_SLEEP).count());
    timer_.start(std::chrono::milliseconds(wait));
}
