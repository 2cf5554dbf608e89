#pragma once

#include "PreferenceKey.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Every key of the preference suite, with its kind and default.
namespace PreferenceKeys {

// The last power adapter seen; no defaults, absent before the first adapter.
inline constexpr PreferenceKey<QString> adapterNameStored{"adapterNameStored"};
inline constexpr PreferenceKey<QString> adapterManufacturerStored{"adapterManufacturerStored"};
inline constexpr PreferenceKey<qint64> adapterWattsStored{"adapterWattsStored"};
inline constexpr PreferenceKey<float> adapterVoltageStored{"adapterVoltageStored"};
inline constexpr PreferenceKey<float> adapterCurrentStored{"adapterCurrentStored"};

// The menu bar icon chosen for each charging state: the JSON text of the icon's raw value. A
// reader that finds nothing stores the state's default icon.
inline constexpr PreferenceKey<QByteArray> dischargingIconSelected{"dischargingIconSelected"};
inline constexpr PreferenceKey<QByteArray> chargingIconSelected{"chargingIconSelected"};
inline constexpr PreferenceKey<QByteArray> chargedIconSelected{"chargedIconSelected"};

// The release that ran last; a reader that finds nothing stores the running release.
inline constexpr PreferenceKey<QString> releaseVersionNumber{"releaseVersionNumber"};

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
inline constexpr PreferenceKey<QString> appColor{"appColor"};

} // namespace PreferenceKeys
