#pragma once

#include "SessionInstance.h"

#include <QDBusConnection>

class Logger;

// The session's Pellum is the owner of the session-bus name org.pellum.Pellum, which exports
// the interface org.pellum.Pellum at /org/pellum/Pellum:
//   OpenSettings()   brings the settings window to the front
//   SaveHistory()    writes the battery history's samples held in memory
// Without a session bus, every Pellum runs alone.
class DBusSessionInstance final : public SessionInstance {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pellum.Pellum")

public:
    static constexpr const char* SERVICE = "org.pellum.Pellum";
    static constexpr const char* PATH = "/org/pellum/Pellum";
    static constexpr const char* INTERFACE = "org.pellum.Pellum";
    // Long enough for a Pellum that is still starting to reach its event loop.
    static constexpr int CALL_TIMEOUT_MS = 15'000;
    // A write of the history takes milliseconds; a command line waits no longer than this.
    static constexpr int SAVE_TIMEOUT_MS = 2'000;

    DBusSessionInstance(QDBusConnection sessionBus, Logger& logger, QObject* parent = nullptr);
    ~DBusSessionInstance() override;

    Claim claim() override;
    void release() override;
    std::optional<QString> openSettingsInRunning() override;
    std::optional<QString> saveHistoryInRunning() override;

public Q_SLOTS:
    Q_SCRIPTABLE void OpenSettings();
    Q_SCRIPTABLE void SaveHistory();

private:
    QDBusConnection bus_;
    Logger& logger_;
    bool owner_ = false;
};
