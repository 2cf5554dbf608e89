#pragma once

#include "PellumExport.h"

#include <QObject>
#include <array>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into quitRequested() on the event loop, so that a logout, a
// Ctrl+C or a `kill` ends the program the way its "Quit Pellum" entry does. The handler only
// writes the signal's number into a socket pair; everything else happens when the event loop
// reads it. One instance at a time: a second one installs nothing.
class PELLUM_EXPORT QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up (logged).
    bool isInstalled() const { return installed_; }

Q_SIGNALS:
    void quitRequested(int signalNumber);

private:
    void readSignals();

    std::array<int, 2> sockets_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
};
