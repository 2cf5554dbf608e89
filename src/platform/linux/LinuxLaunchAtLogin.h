#pragma once

#include "LaunchAtLogin.h"
#include "XdgAutostartEntry.h"

#include <QDBusConnection>
#include <functional>
#include <optional>

class BackgroundPortal;
class Logger;

// Launch at login on Linux: the user's XDG autostart entry, or, inside a Flatpak sandbox (whose
// autostart folder the host never reads), the Background portal.
class LinuxLaunchAtLogin final : public LaunchAtLogin {
    Q_OBJECT

public:
    // Tells whether the program runs inside a Flatpak sandbox; asked once, when the object is
    // built.
    using SandboxCheck = std::function<bool()>;
    // The default check: Flatpak puts /.flatpak-info into every sandbox.
    static bool insideFlatpak();

    // The executable is what the entry starts (normally the running program's own path); the
    // autostart folders are those of the environment at construction.
    LinuxLaunchAtLogin(QString executable, QDBusConnection sessionBus, Logger& logger,
                       const SandboxCheck& sandboxed = insideFlatpak, QObject* parent = nullptr);
    ~LinuxLaunchAtLogin() override;

    // Inside the sandbox, what the portal granted last in this run, and off before its first
    // answer: the portal has no way to ask.
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

    bool usesPortal() const { return portal_ != nullptr; }

private:
    void report(bool enabled, const std::optional<QString>& failure);

    QString executable_;
    Logger& logger_;
    XdgAutostartEntry entry_;
    BackgroundPortal* portal_ = nullptr;
    bool portalGranted_ = false;
    std::optional<bool> requested_;
};
