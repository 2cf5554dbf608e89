#pragma once

#include "ArchiveInstall.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>

// The relaunch after an update is swapped in: starts the installed program with the arguments
// this one was given, and waits for it to confirm its start (ArchiveInstall::confirmLaunch).
// When it ends without confirming, or does not confirm in time, it is stopped and the previous
// version is put back.
class UpdateRelaunch : public QObject {
    Q_OBJECT

public:
    UpdateRelaunch(const ArchiveInstall& install, const QStringList& arguments,
                   std::chrono::milliseconds timeout, QObject* parent = nullptr);

    void start();

Q_SIGNALS:
    void started(qint64 pid);
    // The new version runs: this process should end.
    void confirmed();
    // The new version did not start; the previous one is back (detail says how, or what failed).
    void failed(const QString& detail);

private:
    void poll();
    void giveUp(const QString& why);

    ArchiveInstall install_;
    QStringList arguments_;
    std::chrono::milliseconds timeout_;
    std::chrono::steady_clock::time_point deadline_;
    qint64 pid_ = 0;
    QTimer poll_;
};
