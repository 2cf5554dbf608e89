/*
 * Decides which addresses the updater may talk to: https to a named host, or plain http to this
 * machine alone, and in neither case with credentials in the URL.
 */
#include "UpdateUrlPolicy.h"

#include <QHostAddress>

namespace UpdateUrlPolicy {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Only a literal address parses here; a host name gives a null address and is not looked up.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

} // namespace UpdateUrlPolicy
