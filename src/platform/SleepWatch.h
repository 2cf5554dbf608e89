#pragma once

#include <QObject>
#include <memory>

// Tells when the machine is about to suspend or hibernate, early enough to save what must not be
// lost: the handlers of aboutToSleep() run before the system goes to sleep.
class SleepWatch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void aboutToSleep();
    void resumed();
};

// The running system's watch (a watch that never tells where the system has no way to say);
// defined by the platform layer.
std::unique_ptr<SleepWatch> createSleepWatch(QObject* parent = nullptr);
