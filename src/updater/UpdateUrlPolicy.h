#pragma once

#include <QUrl>

// Which addresses the updater talks to: https with a host, or plain http to a loopback host (a
// feed served from the same machine, as tests and release rehearsals do). Every address is held
// to this rule, the feed's, each redirect's, the archive's and the download page's.
namespace UpdateUrlPolicy {

bool isAllowed(const QUrl& url);
bool isLoopbackHost(const QString& host);
// Why the rule refuses the address, for the log; empty when it allows it.
QString whyRefused(const QUrl& url);
// The address as it may be logged or shown: encoded to one line, without a user name or password.
QString printable(const QUrl& url);

} // namespace UpdateUrlPolicy
