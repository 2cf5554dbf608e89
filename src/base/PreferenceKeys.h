#pragma once

#include "PreferenceKey.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Every key of the preference suite, with its kind and default. QString and QByteArray are not
// literal types, so their keys are const rather than constexpr (Clang rejects them otherwise).
namespace PreferenceKeys {

// The last power adapter seen; no defaults, absent before the first adapter.
inline const PreferenceKey<QString> adapterNameStored{"adapterNameStored"};
inline const PreferenceKey<QString> adapterManufacturerStored{"adapterManufacturerStored"};
inline constexpr PreferenceKey<qint64> adapterWattsStored{"adapterWattsStored"};
inline constexpr PreferenceKey<float> adapterVoltageStored{"adapterVoltageStored"};
inline constexpr PreferenceKey<float> adapterCurrentStored{"adapterCurrentStored"};

// The menu bar icon chosen for each charging state: the JSON text of the icon's raw value. A
// reader that finds nothing stores the state's default icon.
inline const PreferenceKey<QByteArray> dischargingIconSelected{"dischargingIconSelected"};
inline const PreferenceKey<QByteArray> chargingIconSelected{"chargingIconSelected"};
inline const PreferenceKey<QByteArray> chargedIconSelected{"chargedIconSelected"};

// The release that ran last; a reader that finds nothing stores the running release.
inline const PreferenceKey<QString> releaseVersionNumber{"releaseVersionNumber"};

// The status item's last measured width in points; the default is never written.
inline constexpr PreferenceKey<float> statusItemWidth{"statusItemWidth", 48.0f};

// Which elements the status item shows in each charging state.
inline constexpr PreferenceKey<bool> showIconWhenDischarging{"showIconWhenDischarging", true};
inline constexpr PreferenceKey<bool> showChargeWhenDischarging{"showChargeWhenDischarging", true};
inline constexpr PreferenceKey<bool> showTimeWhenDischarging{"showTimeWhenDischarging", true};
inline constexpr PreferenceKey<bool> showIconWhenCharging{"showIconWhenCharging", true};
inline constexpr PreferenceKey<bool> showChargeWhenCharging{"showChargeWhenCharging", true};
inline constexpr PreferenceKey<bool> showTimeWhenCharging{"showTimeWhenCharging", true};
inline constexpr PreferenceKey<bool> showIconWhenCharged{"showIconWhenCharged", true};
inline constexpr PreferenceKey<bool> showChargeWhenCharged{"showChargeWhenCharged", true};
inline constexpr PreferenceKey<bool> showTimeWhenCharged{"showTimeWhenCharged", true};

// The colour theme: a raw value of AppColorScheme; anything else reads as "System".
inline const PreferenceKey<QString> appColor{"appColor"};

// The charge limit the user chose: whether it holds, its end and, where the user chose one, its
// start (percent, as the firmware kept them); and whether it is lifted until the battery is next
// full, after which it is applied again.
inline constexpr PreferenceKey<bool> chargeLimitEnabled{"chargeLimitEnabled", false};
inline constexpr PreferenceKey<qint64> chargeLimitEnd{"chargeLimitEnd", 80};
inline constexpr PreferenceKey<qint64> chargeLimitStart{"chargeLimitStart"};
inline constexpr PreferenceKey<bool> chargeLimitFullOnce{"chargeLimitFullOnce", false};

// The low-battery warnings. Notifications are on by default, but off while a desktop power
// manager runs that warns by itself, unless the user chose otherwise (see
// BatteryWarningSettings). The levels are percentages of charge, the low one 1 to 50 and the
// critical one 1 to the low one; a stored value out of range reads as the nearest in range. The
// critical action is a raw value of CriticalAction, taken only where the system's power service
// takes none; anything else reads as "nothing".
inline constexpr PreferenceKey<bool> lowBatteryNotifications{"lowBatteryNotifications", true};
inline constexpr PreferenceKey<qint64> lowBatteryLevel{"lowBatteryLevel", 20};
inline constexpr PreferenceKey<qint64> criticalBatteryLevel{"criticalBatteryLevel", 5};
inline const PreferenceKey<QString> criticalBatteryAction{"criticalBatteryAction",
                                                          QStringLiteral("nothing")};
inline constexpr PreferenceKey<bool> fullyChargedNotification{"fullyChargedNotification", false};

// Whether Pellum keeps its battery history; turning it off deletes the record.
inline constexpr PreferenceKey<bool> keepBatteryHistory{"keepBatteryHistory", true};
// Set once the system's own battery history was offered to the record, on the first run: a
// record the user cleared is never filled from it again.
inline constexpr PreferenceKey<bool> systemHistoryImported{"systemHistoryImported", false};
// The span the history section shows: "day", "week" or "month"; anything else reads as "day".
inline const PreferenceKey<QString> historySpanSelected{"historySpanSelected",
                                                        QStringLiteral("day")};

} // namespace PreferenceKeys
