#include "BundleInfo.h"
#include "DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace {
// Long enough for a server that D-Bus starts on demand, short enough not to hold up a start.
constexpr int CALL_TIMEOUT_MS = 3000;
// Never closed by a timeout: the server's own rule for the urgency (critical stays).
constexpr int SERVER_DEFAULT_TIMEOUT = -1;
} // namespace

namespace DesktopNotice {

// org.freedesktop.Notifications.Notify(s app_name, u replaces_id, s app_icon,
// s summary, s body, as actions, a{sv} hints, i expire_timeout) -> u id.
bool show(const QString& summary, const QString& body, Urgency urgency) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString identifier = QString::fromLatin1(BundleInfo::IDENTIFIER);
    const QVariantMap hints{{QStringLiteral("urgency"),
                             QVariant::fromValue(uchar(urgency == Urgency::critical ? 2 : 1))},
                            {QStringLiteral("desktop-entry"), identifier}};
    // Servers may read the body as markup: a path with '&' or '<' stays as it is.
    call << QString::fromLatin1(BundleInfo::NAME) << uint(0) << identifier << summary
         << body.toHtmlEscaped() << QStringList() << hints << SERVER_DEFAULT_TIMEOUT;
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
    return reply.isValid();
}

} // namespace DesktopNotice
