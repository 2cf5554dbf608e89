/*
 * Reads the low-battery choices from the preference suite at each call and caches nothing, so an
 * edit counts from the next call on.
 */
#include "BatteryWarningSettings.h"

#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

#include <algorithm>

bool BatteryWarningSettings::notifies(bool desktopWarns) const {
    if (notificationsChosen()) {
        return *defaults_.read(PreferenceKeys::lowBatteryNotifications);
    }
    return !desktopWarns && *PreferenceKeys::lowBatteryNotifications.defaultValue;
}

bool BatteryWarningSettings::notificationsChosen() const {
    // A value that is not a boolean is no choice.
    return defaults_.boolean(QLatin1String(PreferenceKeys::lowBatteryNotifications.name))
        .has_value();
}

bool BatteryWarningSettings::notifiesWhenCharged() const {
    return *defaults_.read(PreferenceKeys::fullyChargedNotification);
}

// Dereferenced unchecked, so the key must yield a value even when the user stored none.
qint64 BatteryWarningSettings::lowLevel() const {
    return std::clamp(*defaults_.read(PreferenceKeys::lowBatteryLevel), LOWEST_LEVEL,
                      HIGHEST_LOW_LEVEL);
}

// The upper bound is the clamped low level: with 80 stored as low and 60 as critical, both read as
// 50.
qint64 BatteryWarningSettings::criticalLevel() const {
    return std::clamp(*defaults_.read(PreferenceKeys::criticalBatteryLevel), LOWEST_LEVEL,
                      lowLevel());
}

// A stored value that is no choosable action reads as nothing.
CriticalAction BatteryWarningSettings::criticalAction() const {
    return choosableCriticalActionFromRawValue(
               *defaults_.read(PreferenceKeys::criticalBatteryAction))
        .value_or(CriticalAction::nothing);
}
