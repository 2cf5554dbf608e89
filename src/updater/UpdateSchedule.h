#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class PreferenceSuite;

// When the background checks run: the first a minute after start, then one every 24 hours,
// counted from the last check that the storage file remembers, so that restarting the program
// never checks more often. The clock is the wall clock, read again at every wake-up, so that
// time spent suspended counts.
class UpdateSchedule : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    static constexpr std::chrono::seconds FIRST_CHECK_DELAY{60};
    static constexpr std::chrono::hours CHECK_INTERVAL{24};
    // The longest the timer sleeps before it looks at the clock again.
    static constexpr std::chrono::minutes LONGEST_SLEEP{30};

    UpdateSchedule(PreferenceSuite& storage, Clock clock, QObject* parent = nullptr);

    // Starts counting; the first check is due a minute from now at the earliest.
    void start();
    // The time of the next background check; absent while automatic checks are off.
    std::optional<QDateTime> nextCheckTime() const;
    // What the timer does when it wakes: sends checkDue() once when a check is due (and
    // remembers it as the last check), then sleeps until the next one.
    void evaluate();
    // A check ran now (one the user asked for counts too).
    void recordCheck();
    // The automatic-check setting changed.
    void settingsChanged();

Q_SIGNALS:
    void checkDue();

private:
    void arm();

    PreferenceSuite& storage_;
    Clock clock_;
    std::optional<QDateTime> started_;
    QTimer timer_;
};
