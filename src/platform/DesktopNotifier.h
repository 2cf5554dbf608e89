#pragma once

#include "DesktopNotification.h"
#include "PellumExport.h"

#include <QObject>

// The program's one notification on the desktop's notification server: each notification shown
// takes the place of the one before, where that is still shown. A desktop without a server shows
// nothing; that is logged once, when it is first found.
class PELLUM_EXPORT DesktopNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The running desktop's notifier; defined by the platform layer.
    static DesktopNotifier& shared();

    virtual void show(const DesktopNotification& notification) = 0;
    // Takes the notification down; nothing happens when none is shown.
    virtual void close() = 0;

Q_SIGNALS:
    // The user chose the action of the notification shown, by its key.
    void actionInvoked(const QString& key);
};
