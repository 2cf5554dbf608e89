#pragma once

#include <QString>
#include <optional>

// The paths a release archive may hold, as both its unpacking and its install manifest check them.
namespace ArchiveEntryPath {

// The entry's path made relative and checked: absent when it is absolute, climbs with "..", is
// empty or too long.
std::optional<QString> safe(const QString& path, int maxLength = 1024);
// A link's target stays inside the tree when it is relative and never climbs.
bool isSafeLinkTarget(const QString& target);

} // namespace ArchiveEntryPath
