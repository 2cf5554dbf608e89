#include "BatterySettingsLauncher.h"
#include "LaunchAtLogin.h"
#include "Logger.h"

// Stand-ins until the desktop's autostart and power settings are wired up: launch at login is
// off and cannot be switched on, and no power settings program is started.
namespace {

class PendingLaunchAtLogin final : public LaunchAtLogin {
public:
    using LaunchAtLogin::LaunchAtLogin;

    bool isEnabled() const override { return false; }

    void setEnabled(bool enabled) override {
        Logger::shared().error("Failed to %s launch at login: %s", enabled ? "enable" : "disable",
                               "not available yet");
        Q_EMIT enabledChanged(isEnabled());
    }
};

class PendingBatterySettingsLauncher final : public BatterySettingsLauncher {
public:
    bool open() override { return false; }
};

} // namespace

std::unique_ptr<LaunchAtLogin> createLaunchAtLogin(QObject* parent) {
    return std::make_unique<PendingLaunchAtLogin>(parent);
}

BatterySettingsLauncher& BatterySettingsLauncher::shared() {
    static PendingBatterySettingsLauncher launcher;
    return launcher;
}
