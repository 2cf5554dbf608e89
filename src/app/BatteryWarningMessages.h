#pragma once

#include "BatteryTime.h"
#include "CriticalAction.h"
#include "DesktopNotification.h"

#include <QCoreApplication>
#include <chrono>
#include <optional>

// The notifications of the low-battery warnings, as the desktop's notification server is to show
// them. Each offers "Open Pellum", which opens the dashboard.
class BatteryWarningMessages {
    Q_DECLARE_TR_FUNCTIONS(BatteryWarningMessages)

public:
    // The actions' keys; "default" is the notification's own click.
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CANCEL = QStringLiteral("cancel");

    // "Battery low", with the charge and the time to empty as the status item writes it.
    static DesktopNotification low(std::optional<qint64> charge, const BatteryTime& timeToEmpty);
    // "Battery critically low", saying what the system will do; absent: nothing is known to
    // happen, so it asks to plug in.
    static DesktopNotification critical(std::optional<CriticalAction> systemAction);
    // The critical warning while Pellum counts down to its own action, with "Cancel".
    static DesktopNotification countdown(CriticalAction action, std::chrono::seconds remaining);
    static DesktopNotification fullyCharged(std::optional<qint64> charge);

    // The body of the critical warning alone.
    static QString criticalBody(std::optional<CriticalAction> systemAction);
};
