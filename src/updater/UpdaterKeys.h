#pragma once

#include "PreferenceKey.h"

#include <QString>
#include <QtGlobal>

// Every key of the updater's own storage file, with its kind and default. The file is separate
// from the preference suite: $XDG_CONFIG_HOME/org.pellum.Pellum.updates.conf.
namespace UpdaterKeys {

inline constexpr const char* FILE_NAME = "org.pellum.Pellum.updates.conf";

inline constexpr PreferenceKey<bool> automaticallyChecksForUpdates{"automaticallyChecksForUpdates",
                                                                   true};
inline constexpr PreferenceKey<bool> automaticallyDownloadsUpdates{"automaticallyDownloadsUpdates",
                                                                   false};
// When the last check started, in seconds since the epoch (UTC); absent before the first check.
inline constexpr PreferenceKey<qint64> lastUpdateCheckTime{"lastUpdateCheckTime"};
// The build number of the version the user chose to skip; absent when none is skipped.
inline constexpr PreferenceKey<QString> skippedVersion{"skippedVersion"};

} // namespace UpdaterKeys
