#pragma once

#include "CriticalAction.h"
#include "PellumExport.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

// The time the user has to stop the critical action: it counts down in steps, says how long is
// left at the start and after each step, and then says that the time is up. It runs a timer only
// while it counts.
class PELLUM_EXPORT CriticalActionCountdown : public QObject {
    Q_OBJECT

public:
    CriticalActionCountdown(std::chrono::milliseconds length, std::chrono::milliseconds step,
                            QObject* parent = nullptr);

    // Starts from the full length (again, when it runs).
    void start(CriticalAction action);
    void cancel();
    // The action it leads to; absent while it does not run.
    std::optional<CriticalAction> action() const { return action_; }
    // What is left, to the nearest second.
    std::chrono::seconds remaining() const;

Q_SIGNALS:
    void ticked(std::chrono::seconds remaining);
    void finished(CriticalAction action);

private:
    void step();

    std::chrono::milliseconds length_;
    std::chrono::milliseconds step_;
    QTimer timer_;
    QDeadlineTimer deadline_;
    std::optional<CriticalAction> action_;
};
