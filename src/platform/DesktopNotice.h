#pragma once

#include <QString>

// A word to the user outside Pellum's own windows, for what they must know at once (a preference
// file that cannot be used): the desktop's notifications where a server runs.
namespace DesktopNotice {

enum class Urgency { normal, critical };

// Shows the notice and waits, a few seconds at most, until the desktop has taken it; false when
// nothing took it (no session bus, no notification server). The texts are plain text.
bool show(const QString& summary, const QString& body, Urgency urgency);

} // namespace DesktopNotice
