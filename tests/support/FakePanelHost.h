#pragma once

#include <QProcess>
#include <QString>

// A panel's watcher in a process named like the panel's (see fake_panel_host.cpp), on the test's
// bus. Stopped with the object.
class FakePanelHost {
public:
    FakePanelHost() = default;
    ~FakePanelHost();
    FakePanelHost(const FakePanelHost&) = delete;
    FakePanelHost& operator=(const FakePanelHost&) = delete;

    // Starts the process as `processName` and waits until it owns the watcher's name; false
    // (with the reason in error()) when it did not.
    bool start(const QString& processName, const QString& busAddress);
    void stop();
    qint64 pid() const { return process_.processId(); }
    QString error() const { return error_; }

private:
    QProcess process_;
    QString error_;
};
