#pragma once

#include "PowerActions.h"

#include <QDBusConnection>
#include <QString>
#include <optional>

class Logger;

// Suspend, hibernate and power off through logind (org.freedesktop.login1.Manager on the system
// bus). logind asks polkit whether the user may; an action is offered only where CanSuspend,
// CanHibernate or CanPowerOff answer "yes": "challenge" wants a password, which nobody may be
// there to type when the battery runs out, and the action is started without one.
class LogindPowerActions final : public PowerActions {
    Q_OBJECT

public:
    static constexpr int CALL_TIMEOUT_MS = 5000;

    // An empty bus address means the system bus.
    explicit LogindPowerActions(Logger& logger, const QString& busAddress = QString(),
                                QObject* parent = nullptr);
    ~LogindPowerActions() override;

    void refreshAvailable() override;
    QList<CriticalAction> available() const override { return available_; }
    void run(CriticalAction action) override;

private:
    // Connected when first needed: most runs never ask.
    QDBusConnection& connection();

    Logger& logger_;
    QString busAddress_;
    QString connectionName_;
    std::optional<QDBusConnection> connection_;
    QList<CriticalAction> available_;
    // Answers to an earlier question are dropped.
    quint64 asking_ = 0;
};
