/*
 * Connects battery readings to notifications and to the countdown for Pellum's own critical
 * action. evaluate() is the centre: it runs at construction, with each periodic reading and when a
 * warning level is changed, and acts on the event that tracker_ returns. countdown_.action() is
 * the sign that a countdown runs, and the paths that end it also replace or close its
 * notification, as cancelling it emits nothing.
 */
#include "BatteryWarnings.h"

#include "BatteryDataProvider.h"
#include "BatteryWarningMessages.h"
#include "BatteryWarningSettings.h"
#include "DesktopNotifier.h"
#include "DesktopPowerManager.h"
#include "Logger.h"
#include "PowerActions.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SystemPowerPolicy.h"

BatteryWarnings::BatteryWarnings(const Services& services, std::chrono::milliseconds countdown,
                                 std::chrono::milliseconds countdownStep, QObject* parent)
    : QObject(parent)
    , battery_(services.battery)
    , defaults_(services.defaults)
    , power_(services.power)
    , notifier_(services.notifier)
    , logger_(services.logger)
    , countdown_(countdown, countdownStep) {
    // The tick reads the battery anyway; the warnings cost no wake-up of their own.
    connect(&battery_, &BatteryDataProvider::periodicDataUpdated, this, &BatteryWarnings::evaluate);
    // The system's level is looked at with the next reading, which has the charge it came with;
    // only the service's coming back is acted on at once.
    connect(&power_.policy, &SystemPowerPolicy::changed, this,
            &BatteryWarnings::leaveTheActionToTheSystem);
    // A new level is applied at once, without waiting for a reading. For the action only a change
    // to nothing counts: a switch from one action to another leaves a running countdown with the
    // action it started with.
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        if (key == QLatin1String(PreferenceKeys::lowBatteryLevel.name) ||
            key == QLatin1String(PreferenceKeys::criticalBatteryLevel.name)) {
            evaluate();
        } else if (key == QLatin1String(PreferenceKeys::criticalBatteryAction.name) &&
                   countdown_.action() &&
                   BatteryWarningSettings(defaults_).criticalAction() == CriticalAction::nothing) {
            cancelAction();
        }
    });
    connect(&notifier_, &DesktopNotifier::actionInvoked, this, &BatteryWarnings::actionInvoked);
    connect(&countdown_, &CriticalActionCountdown::ticked, this,
            [this](std::chrono::seconds remaining) {
                if (const std::optional<CriticalAction> action = countdown_.action()) {
                    DesktopNotification notification =
                        BatteryWarningMessages::countdown(*action, remaining);
                    // The sound once, as it starts, not at every step.
                    if (std::exchange(countdownStarting_, false)) {
                        notification.soundName = QStringLiteral("battery-caution");
                    }
                    notifier_.show(notification);
                }
            });
    connect(&countdown_, &CriticalActionCountdown::finished, this,
            &BatteryWarnings::countdownFinished);
    // After the connections, because a countdown started here ticks at once. Nobody can be
    // connected to this object's own signals yet, so the owner has to ask needsAttention() for the
    // first state.
    evaluate();
}

bool BatteryWarnings::notifies() const {
    return BatteryWarningSettings(defaults_).notifies(power_.powerManager.isRunning());
}

void BatteryWarnings::leaveTheActionToTheSystem() {
    if (!power_.policy.warningLevel() || !countdown_.action()) {
        return;
    }
    // The system's service came back: it acts at its own level, and Pellum does not.
    logger_.info("UPower runs again: Pellum takes no critical action of its own");
    countdown_.cancel();
    // The countdown's notification is still up. It either gives way to one that tells of the
    // system's action or, with notifications off, goes away.
    if (notifies()) {
        notifier_.show(BatteryWarningMessages::critical(power_.policy.criticalAction()));
    } else {
        notifier_.close();
    }
}

void BatteryWarnings::evaluate() {
    // First, so that a notification for this reading's event comes after the one that ends a
    // countdown.
    leaveTheActionToTheSystem();
    const BatteryData& data = battery_.data();
    const BatteryWarningSettings settings(defaults_);
    const std::optional<BatteryWarningLevel> systemLevel = power_.policy.warningLevel();
    const BatteryWarningTracker::Event event =
        tracker_.update({data.charge(), data.powerSource(), systemLevel, settings.lowLevel(),
                         settings.criticalLevel()});
    switch (event) {
    case BatteryWarningTracker::Event::low:
        if (notifies()) {
            notifier_.show(BatteryWarningMessages::low(data.charge(), data.timeRemaining()));
        }
        break;
    case BatteryWarningTracker::Event::critical:
        warnCritical();
        break;
    case BatteryWarningTracker::Event::ended:
        if (countdown_.action()) {
            logger_.info("The computer is on external power: the critical action is off");
            countdown_.cancel();
        }
        // Closed without asking notifies(), since a countdown is shown even when that is false.
        notifier_.close();
        break;
    case BatteryWarningTracker::Event::none:
        break;
    }

    const bool attention = tracker_.announced() != BatteryWarningLevel::none;
    if (attention != needsAttention_) {
        // Stored before the signal, so that a slot reading needsAttention() gets the new value.
        needsAttention_ = attention;
        Q_EMIT needsAttentionChanged(attention);
    }

    // Charging followed by charged notifies once; the next charged reading equals lastStatus_ and
    // is silent. This depends on its own setting alone, not on notifies().
    const BatteryChargingStatus status = data.chargingStatus();
    // A change seen, not the state at start: being charged when Pellum starts is no news.
    if (lastStatus_ && *lastStatus_ != status && status == BatteryChargingStatus::charged &&
        settings.notifiesWhenCharged()) {
        notifier_.show(BatteryWarningMessages::fullyCharged(data.charge()));
    }
    lastStatus_ = status;
}

void BatteryWarnings::warnCritical() {
    const CriticalAction own = BatteryWarningSettings(defaults_).criticalAction();
    // The user's own action is taken on only while the system gives no level, and then whether or
    // not notifies() holds.
    if (!power_.policy.warningLevel() && own != CriticalAction::nothing) {
        // Set before start(), which emits ticked before it returns: the handler adds the sound to
        // that first notification and clears the flag.
        countdownStarting_ = true;
        countdown_.start(own);
        logger_.info("The battery is critically low: the critical action (%s) follows in %lld "
                     "seconds",
                     qUtf8Printable(rawValue(own)),
                     static_cast<long long>(countdown_.remaining().count()));
        return;
    }
    if (notifies()) {
        notifier_.show(BatteryWarningMessages::critical(
            power_.policy.warningLevel() ? power_.policy.criticalAction() : std::nullopt));
    }
}

void BatteryWarnings::cancelAction() {
    if (!countdown_.action()) {
        return;
    }
    logger_.info("The critical action was cancelled");
    countdown_.cancel();
    // Cancelling stops the action, not the warning, so a critical notification without the
    // countdown takes its place where notifications are wanted.
    if (notifies()) {
        notifier_.show(BatteryWarningMessages::critical(std::nullopt));
    } else {
        notifier_.close();
    }
}

// The countdown has cleared its action before it signals, so pendingAction() is already absent and
// the action arrives as the argument.
void BatteryWarnings::countdownFinished(CriticalAction action) {
    // What the notification says when the computer wakes, or if the action fails.
    notifier_.show(BatteryWarningMessages::critical(std::nullopt));
    power_.actions.run(action);
}

void BatteryWarnings::actionInvoked(const QString& key) {
    if (key == BatteryWarningMessages::CANCEL) {
        cancelAction();
    } else if (key == BatteryWarningMessages::OPEN || key == BatteryWarningMessages::DEFAULT) {
        Q_EMIT openRequested();
    }
}
