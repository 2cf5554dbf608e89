#pragma once

#include "SystemPowerPolicy.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class Logger;
class QDBusServiceWatcher;

// UPower's decisions for the computer's batteries: the warning level of its display device (the
// batteries that power the computer, taken together), which it computes while they discharge
// from the percentages or times of its own configuration, and the action it takes at the action
// level (GetCriticalAction).
//
// Both are read when the object is made, so that the first answer is the daemon's, and again
// whenever the daemon's name gets a new owner; in between the display device's PropertiesChanged
// signals keep the level current, so that nothing is asked while nothing changes.
class UPowerPowerPolicy final : public SystemPowerPolicy {
    Q_OBJECT

public:
    static constexpr int CALL_TIMEOUT_MS = 250;

    // An empty bus address means the system bus.
    explicit UPowerPowerPolicy(Logger& logger, const QString& busAddress = QString(),
                               QObject* parent = nullptr);
    ~UPowerPowerPolicy() override;

    std::optional<BatteryWarningLevel> warningLevel() const override { return level_; }
    std::optional<CriticalAction> criticalAction() const override { return action_; }

    // UPower's numbers (org.freedesktop.UPower.Device.WarningLevel) as levels: 3 low, 4 critical,
    // 5 action; unknown, none and the UPS-only "discharging" are none, as is a number that no
    // version of UPower defines.
    static BatteryWarningLevel levelFromUPower(uint number);
    // GetCriticalAction's answer; absent for a text it does not define.
    static std::optional<CriticalAction> actionFromUPower(const QString& text);

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    void ownerChanged(const QString& newOwner);
    // Asks the daemon for both; waits for the answers when `wait`.
    void read(bool wait);
    void setState(std::optional<BatteryWarningLevel> level, std::optional<CriticalAction> action);

    Logger& logger_;
    QString connectionName_;
    QDBusConnection connection_;
    QDBusServiceWatcher* watcher_ = nullptr;
    // Answers for an earlier owner are dropped.
    quint64 reading_ = 0;
    // Whether the reading for the daemon's owner has answered.
    bool read_ = false;
    std::optional<BatteryWarningLevel> level_;
    std::optional<CriticalAction> action_;
};
