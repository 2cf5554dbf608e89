/*
 * Builds the battery notifications as values and sends none; the caller shows them. warning()
 * fills in what the low and critical ones share, criticalWarning() makes that stay until it is
 * dealt with, and the public functions add the wording and what else differs. The notification for
 * a full battery is put together apart, since it is news and not a warning. Nothing is kept
 * between calls.
 */
#include "BatteryWarningMessages.h"

namespace {

// Every warning is about the hardware, opens Pellum, and is there until it is dealt with.
DesktopNotification warning(const QString& summary, const QString& body) {
    DesktopNotification notification;
    notification.summary = summary;
    notification.body = body;
    notification.category = QStringLiteral("device");
    const QString open = BatteryWarningMessages::tr("Open Pellum");
    // "default" for a click on the notification itself, the other as a button.
    notification.actions = {{BatteryWarningMessages::DEFAULT, open},
                            {BatteryWarningMessages::OPEN, open}};
    return notification;
}

// Sets no sound: critical() adds one, while countdown() leaves it to the caller, as it would
// otherwise sound at each repeated step.
DesktopNotification criticalWarning(const QString& body) {
    DesktopNotification notification =
        warning(BatteryWarningMessages::tr("Battery critically low"), body);
    notification.iconName = QStringLiteral("battery-caution");
    notification.urgency = DesktopNotification::Urgency::critical;
    // By the desktop notification specification, a resident notification stays after one of its
    // actions is used, and a timeout of zero means that it never expires.
    notification.resident = true;
    notification.timeout = std::chrono::milliseconds(0);
    return notification;
}

} // namespace

DesktopNotification BatteryWarningMessages::low(std::optional<qint64> charge,
                                                const BatteryTime& timeToEmpty) {
    QString body;
    // A time is given only with the charge and both of its parts. Charge 12, 1 hour and 5 minutes
    // give "12% left, 1:05 to empty.", the minutes padded to two digits; a time without a charge
    // is dropped.
    if (charge && timeToEmpty.hours && timeToEmpty.minutes) {
        body = tr("%1% left, %2:%3 to empty.")
                   .arg(*charge)
                   .arg(*timeToEmpty.hours)
                   .arg(*timeToEmpty.minutes, 2, 10, QLatin1Char('0'));
    } else if (charge) {
        body = tr("%1% left.").arg(*charge);
    } else {
        body = tr("Plug in soon to keep working.");
    }
    DesktopNotification notification = warning(tr("Battery low"), body);
    notification.iconName = QStringLiteral("battery-low");
    notification.soundName = QStringLiteral("battery-low");
    return notification;
}

QString BatteryWarningMessages::criticalBody(std::optional<CriticalAction> systemAction) {
    // An absent action is treated as nothing, so both reach the last return, which announces no
    // action.
    switch (systemAction.value_or(CriticalAction::nothing)) {
    case CriticalAction::hibernate:
        return tr("The computer will hibernate soon unless it is plugged in.");
    case CriticalAction::hybridSleep:
        return tr("The computer will sleep soon unless it is plugged in.");
    case CriticalAction::suspend:
        return tr("The computer will suspend soon unless it is plugged in.");
    case CriticalAction::powerOff:
        return tr("The computer will power off soon unless it is plugged in.");
    case CriticalAction::nothing:
        break;
    }
    return tr("Plug in now to keep working.");
}

DesktopNotification BatteryWarningMessages::critical(std::optional<CriticalAction> systemAction) {
    DesktopNotification notification = criticalWarning(criticalBody(systemAction));
    notification.soundName = QStringLiteral("battery-caution");
    return notification;
}

DesktopNotification BatteryWarningMessages::countdown(CriticalAction action,
                                                      std::chrono::seconds remaining) {
    const qint64 seconds = remaining.count();
    // Exactly 1 takes the singular; 0 and 60 give "0 seconds" and "60 seconds".
    const QString left = seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(seconds);
    QString body;
    switch (action) {
    case CriticalAction::suspend:
        body = tr("The computer will suspend in %1 unless it is plugged in.").arg(left);
        break;
    case CriticalAction::hibernate:
        body = tr("The computer will hibernate in %1 unless it is plugged in.").arg(left);
        break;
    case CriticalAction::hybridSleep:
        body = tr("The computer will sleep in %1 unless it is plugged in.").arg(left);
        break;
    case CriticalAction::powerOff:
        body = tr("The computer will power off in %1 unless it is plugged in.").arg(left);
        break;
    case CriticalAction::nothing:
        // No action means nothing to count down to, so the seconds are left out.
        body = criticalBody(std::nullopt);
        break;
    }
    DesktopNotification notification = criticalWarning(body);
    // Appended, so that the click and the "Open Pellum" button from warning() remain.
    notification.actions.append({CANCEL, tr("Cancel")});
    return notification;
}

DesktopNotification BatteryWarningMessages::fullyCharged(std::optional<qint64> charge) {
    DesktopNotification notification;
    notification.summary = tr("Battery fully charged");
    // Without a known charge the summary stands alone.
    notification.body = charge ? tr("Charged to %1%.").arg(*charge) : QString();
    notification.category = QStringLiteral("device");
    notification.iconName = QStringLiteral("battery-full-charged");
    notification.urgency = DesktopNotification::Urgency::low;
    // News of the moment, not worth keeping in the server's history.
    notification.transient = true;
    // Only the click on the notification itself is offered, without a separate button.
    notification.actions = {{DEFAULT, tr("Open Pellum")}};
    return notification;
}
