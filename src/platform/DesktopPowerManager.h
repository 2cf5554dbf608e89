#pragma once

#include "PellumExport.h"

#include <QObject>

// Whether the desktop's own power manager runs (GNOME's, KDE's or Xfce's): it warns of a low
// battery by itself, so that Pellum's warnings would come twice.
class PELLUM_EXPORT DesktopPowerManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The running desktop's; defined by the platform layer.
    static DesktopPowerManager& shared();

    virtual bool isRunning() const = 0;

Q_SIGNALS:
    void runningChanged(bool running);
};
