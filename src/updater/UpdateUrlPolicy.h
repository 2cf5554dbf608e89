#pragma once

#include <QUrl>

// Which addresses the updater talks to: https with a host, or plain http to a loopback host (a
// feed served from the same machine, as tests and release rehearsals do). Every address is held
// to this rule, the feed's, each redirect's, the archive's and the download page's.
namespace UpdateUrlPolicy {

bool isAllowed(const QUrl& url);
bool isLoopbackHost(const QString& host);

} // namespace UpdateUrlPolicy
