#include "UpdateUrlPolicy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace UpdateUrlPolicy {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // QUrl writes every spelling of an IP address (127.1, 0x7f000001, [0:0::1]) in its one
    // canonical form, which the C library's strict parser then reads.
    QUrl url;
    url.setHost(host);
    if (!url.isValid()) {
        return false;
    }
    const QByteArray canonical = url.host().toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, canonical.constData(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, canonical.constData(), &v6) == 1) {
        // An IPv4 loopback address written as IPv6 (::ffff:127.0.0.1) is one too.
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    }
    return false;
}

bool isAllowed(const QUrl& url) {
    return whyRefused(url).isEmpty();
}

QString whyRefused(const QUrl& url) {
    if (!url.isValid()) {
        return QStringLiteral("it is not a valid address");
    }
    if (url.host().isEmpty()) {
        return QStringLiteral("it names no host");
    }
    if (!url.userInfo().isEmpty()) {
        return QStringLiteral("it carries a user name or password");
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return {};
    }
    if (scheme == QLatin1String("http")) {
        return isLoopbackHost(url.host())
                   ? QString()
                   : QStringLiteral("it is plain http to another machine, not https");
    }
    return QStringLiteral("it is not an https address");
}

QString printable(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
}

} // namespace UpdateUrlPolicy
