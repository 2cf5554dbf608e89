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

} // namespace PreferenceKeys
