#pragma once

#include "CriticalAction.h"
#include "PellumExport.h"

#include <QtGlobal>

class PreferenceSuite;

// The user's choices for the low-battery warnings as the preference suite holds them, each read
// afresh and brought into range: a level typed into the file by hand, or kept from a version
// with other limits, reads as the nearest allowed one.
class PELLUM_EXPORT BatteryWarningSettings {
public:
    static constexpr qint64 LOWEST_LEVEL = 1;
    static constexpr qint64 HIGHEST_LOW_LEVEL = 50;

    explicit BatteryWarningSettings(const PreferenceSuite& defaults) : defaults_(defaults) {}

    // Whether Pellum notifies of a low battery: the user's choice where there is one, otherwise
    // on unless the desktop's own power manager warns already.
    bool notifies(bool desktopWarns) const;
    // Whether the user chose either way (and the desktop's power manager no longer decides).
    bool notificationsChosen() const;
    bool notifiesWhenCharged() const;
    // 1 to 50.
    qint64 lowLevel() const;
    // 1 to the low level.
    qint64 criticalLevel() const;
    // The action Pellum takes at the critical level where the system takes none.
    CriticalAction criticalAction() const;

private:
    const PreferenceSuite& defaults_;
};
