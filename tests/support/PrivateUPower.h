#pragma once

#include <QProcess>
#include <QString>

// The real UPower daemon on a private bus daemon that stands in for the system bus, inside the
// process's umockdev test bed (the daemon inherits the preload and sees the same fake /sys).
class PrivateUPower {
public:
    // Files go into folder, which must exist.
    explicit PrivateUPower(const QString& folder);
    ~PrivateUPower();
    PrivateUPower(const PrivateUPower&) = delete;
    PrivateUPower& operator=(const PrivateUPower&) = delete;

    QString busAddress() const;
    // Starts the bus; false (and why) when it does not come up.
    bool startBus(QString* why);
    // Starts upowerd and waits until it owns its name on the bus.
    bool startDaemon(QString* why);
    void killDaemon();
    // Stops the daemon without ending it (it no longer answers), and lets it go on.
    void freezeDaemon();
    void thawDaemon();
    // Waits for the daemon to answer a call on its main loop: it answers calls in turn, so by
    // then it has worked through every one that came before. False (and why) when it does not
    // answer within 30 s.
    bool answers(QString* why) const;

private:
    bool nameOwned() const;

    QString folder_;
    QProcess bus_;
    QProcess daemon_;
};
