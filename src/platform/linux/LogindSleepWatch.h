#pragma once

#include "SleepWatch.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

class Logger;

// logind's PrepareForSleep on the system bus. While it runs, the watch holds a "delay" lock on
// sleep, so that logind waits (up to its InhibitDelayMaxSec) for aboutToSleep()'s handlers;
// the lock is let go as soon as they have run, and taken again on waking. Only the signals of
// the owner of org.freedesktop.login1 count.
class LogindSleepWatch final : public SleepWatch {
    Q_OBJECT

public:
    static constexpr const char* SERVICE = "org.freedesktop.login1";
    static constexpr const char* PATH = "/org/freedesktop/login1";
    static constexpr const char* INTERFACE = "org.freedesktop.login1.Manager";
    static constexpr int CALL_TIMEOUT_MS = 5'000;

    LogindSleepWatch(QDBusConnection systemBus, Logger& logger, QObject* parent = nullptr);
    ~LogindSleepWatch() override;

    // True while the watch holds its delay lock.
    bool holdsLock() const { return lock_.isValid(); }

Q_SIGNALS:
    // The lock was taken (or could not be: holdsLock() says which).
    void lockAnswered();

private Q_SLOTS:
    void prepareForSleep(bool start);

private:
    void takeLock();

    QDBusConnection bus_;
    Logger& logger_;
    QDBusUnixFileDescriptor lock_;
    bool asking_ = false;
};
