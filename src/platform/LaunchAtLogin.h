#pragma once

#include "PellumExport.h"

#include <QObject>
#include <memory>

// Whether Pellum starts when the user logs in: the login-item registration of the running
// system. The registration itself is the truth; nothing of it is kept in the preferences.
class PELLUM_EXPORT LaunchAtLogin : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The registration as the system has it now (read afresh on every call).
    virtual bool isEnabled() const = 0;
    // Registers or unregisters. A failure is logged as "Failed to %s launch at login: %s"
    // ("enable" or "disable" and the reason); either way enabledChanged() then reports the real
    // state, which may be the old one. The result may arrive later (a portal answers
    // asynchronously).
    virtual void setEnabled(bool enabled) = 0;

Q_SIGNALS:
    void enabledChanged(bool enabled);
};

// The running system's registration; defined by the platform layer.
std::unique_ptr<LaunchAtLogin> createLaunchAtLogin(QObject* parent = nullptr);
