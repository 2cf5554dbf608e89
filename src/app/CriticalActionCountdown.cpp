#include "CriticalActionCountdown.h"

CriticalActionCountdown::CriticalActionCountdown(std::chrono::milliseconds length,
                                                 std::chrono::milliseconds step, QObject* parent)
    : QObject(parent)
    , length_(length)
    , step_(step) {
    timer_.setSingleShot(true);
    // The steps are shown to the user as seconds: a coarse timer's slack would show.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &CriticalActionCountdown::step);
}

void CriticalActionCountdown::start(CriticalAction action) {
    action_ = action;
    deadline_ = QDeadlineTimer(length_);
    timer_.start(std::min(step_, length_));
    Q_EMIT ticked(remaining());
}

void CriticalActionCountdown::cancel() {
    timer_.stop();
    action_.reset();
}

std::chrono::seconds CriticalActionCountdown::remaining() const {
    if (!action_) {
        return {};
    }
    // To the nearest second: a timer that fires a little early or late says the same.
    return std::chrono::round<std::chrono::seconds>(deadline_.remainingTimeAsDuration());
}

void CriticalActionCountdown::step() {
    if (!action_) {
        return;
    }
    if (remaining().count() > 0) {
        // Measured from the deadline, so that late timers do not add up.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline_.remainingTimeAsDuration());
        timer_.start(std::min(step_, left));
        Q_EMIT ticked(remaining());
        return;
    }
    const CriticalAction action = *action_;
    action_.reset();
    Q_EMIT finished(action);
}
