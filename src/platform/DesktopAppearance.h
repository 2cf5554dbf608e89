#pragma once

#include "PellumExport.h"

#include <QObject>

// Whether the desktop is set to a dark appearance, for the "System" colour theme to follow.
class PELLUM_EXPORT DesktopAppearance : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The appearance of the running desktop; defined by the platform layer. Needs the
    // QGuiApplication to exist.
    static DesktopAppearance& shared();

    virtual bool isDark() const = 0;

Q_SIGNALS:
    void darkChanged(bool dark);
};
