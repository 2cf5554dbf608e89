/*
 * Switches launch at login through the autostart entry or the Background portal. The constructor
 * decides which, and a non-null portal_ marks the portal from then on. Both routes end in
 * report(), which compares the result with requested_, logs a mismatch and emits enabledChanged.
 */
#include "LinuxLaunchAtLogin.h"

#include "BackgroundPortal.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QFileInfo>

bool LinuxLaunchAtLogin::insideFlatpak() {
    return QFileInfo::exists(QStringLiteral("/.flatpak-info"));
}

LinuxLaunchAtLogin::LinuxLaunchAtLogin(QString executable, QDBusConnection sessionBus,
                                       Logger& logger, const SandboxCheck& sandboxed,
                                       QObject* parent)
    : LaunchAtLogin(parent)
    , executable_(std::move(executable))
    , logger_(logger)
    , entry_(XdgAutostartEntry::fromEnvironment()) {
    // An empty check counts as no sandbox; calling an empty std::function would throw.
    if (sandboxed && sandboxed()) {
        portal_ = new BackgroundPortal(std::move(sessionBus), this);
        connect(portal_, &BackgroundPortal::finished, this,
                [this](bool autostart, const std::optional<QString>& failure) {
                    portalGranted_ = autostart;
                    report(autostart, failure);
                });
    }
}

LinuxLaunchAtLogin::~LinuxLaunchAtLogin() = default;

bool LinuxLaunchAtLogin::isEnabled() const {
    return portal_ ? portalGranted_ : entry_.isEnabled();
}

void LinuxLaunchAtLogin::setEnabled(bool enabled) {
    // Stored before either route starts, because report() compares the answer with it.
    requested_ = enabled;
    if (portal_) {
        portal_->request(enabled, {executable_});
        return;
    }
    const std::optional<QString> failure =
        enabled ? entry_.enable(executable_) : entry_.disable(executable_);
    report(entry_.isEnabled(), failure);
}

void LinuxLaunchAtLogin::report(bool enabled, const std::optional<QString>& failure) {
    // Without a pending request the wanted state is the reported one, so only an explicit failure
    // is logged.
    const bool wanted = requested_.value_or(enabled);
    requested_.reset();
    if (failure || enabled != wanted) {
        const QString reason = failure.value_or(wanted ? QStringLiteral("autostart was not granted")
                                                       : QStringLiteral("autostart is still on"));
        logger_.error("Failed to %s launch at login: %s", wanted ? "enable" : "disable",
                      qUtf8Printable(reason));
    }
    // Emitted after a failure too, with the state that really holds, so that listeners can fall
    // back to it.
    Q_EMIT enabledChanged(enabled);
}

std::unique_ptr<LaunchAtLogin> createLaunchAtLogin(QObject* parent) {
    return std::make_unique<LinuxLaunchAtLogin>(
        QCoreApplication::applicationFilePath(), QDBusConnection::sessionBus(),
        Logger::shared(LogCategory::desktop), LinuxLaunchAtLogin::insideFlatpak, parent);
}
