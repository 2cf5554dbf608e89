#include "FreedesktopNotifier.h"

#include "BundleInfo.h"
#include "Logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <limits>

namespace {

// Errors that mean no server answers: none runs and none can be started, or it hangs.
bool serverUnreachable(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

uchar urgencyByte(DesktopNotification::Urgency urgency) {
    switch (urgency) {
    case DesktopNotification::Urgency::low:
        return 0;
    case DesktopNotification::Urgency::critical:
        return 2;
    case DesktopNotification::Urgency::normal:
        break;
    }
    return 1;
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection connection, Logger& logger,
                                         QObject* parent)
    : DesktopNotifier(parent)
    , connection_(std::move(connection))
    , logger_(logger) {}

FreedesktopNotifier::~FreedesktopNotifier() {
    listen(false);
}

void FreedesktopNotifier::show(const DesktopNotification& notification) {
    next_ = notification;
    sendNext();
}

void FreedesktopNotifier::close() {
    next_ = Close{};
    sendNext();
}

void FreedesktopNotifier::sendNext() {
    if (busy_) {
        return; // sent when the answer is in
    }
    const auto next = std::exchange(next_, std::monostate{});
    if (const auto* notification = std::get_if<DesktopNotification>(&next)) {
        notify(*notification);
    } else if (std::holds_alternative<Close>(next) && id_ != 0) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(SERVICE), QLatin1String(PATH), QLatin1String(SERVICE),
            QStringLiteral("CloseNotification"));
        call << id_;
        // Nothing waits for the answer: the notification is gone for us either way.
        connection_.asyncCall(call, CALL_TIMEOUT_MS);
        id_ = 0;
        listen(false);
    }
}

void FreedesktopNotifier::notify(const DesktopNotification& notification) {
    QStringList actions;
    for (const auto& [key, label] : notification.actions) {
        actions << key << label;
    }
    QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(urgencyByte(notification.urgency))},
        {QStringLiteral("desktop-entry"), QString::fromLatin1(BundleInfo::IDENTIFIER)},
    };
    if (!notification.category.isEmpty()) {
        hints.insert(QStringLiteral("category"), notification.category);
    }
    if (notification.resident) {
        hints.insert(QStringLiteral("resident"), true);
    }
    if (notification.transient) {
        hints.insert(QStringLiteral("transient"), true);
    }
    if (!notification.soundName.isEmpty()) {
        hints.insert(QStringLiteral("sound-name"), notification.soundName);
    }
    int timeout = -1;
    if (notification.timeout) {
        timeout =
            int(std::min<qint64>(notification.timeout->count(), std::numeric_limits<int>::max()));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                       QLatin1String(SERVICE), QStringLiteral("Notify"));
    call << QString::fromLatin1(BundleInfo::NAME) << id_ << notification.iconName
         << notification.summary << notification.body << actions << hints << timeout;
    busy_ = true;
    // Listening before the call: an action chosen at once must not go unheard.
    listen(true);
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        notified(w->reply());
    });
}

void FreedesktopNotifier::notified(const QDBusMessage& reply) {
    busy_ = false;
    const QList<QVariant> arguments = reply.arguments();
    if (reply.type() == QDBusMessage::ReplyMessage && arguments.size() == 1 &&
        arguments.first().typeId() == QMetaType::UInt) {
        id_ = arguments.first().toUInt();
        if (serverMissing_) {
            logger_.info("A notification server answers again");
            serverMissing_ = false;
        }
    } else {
        id_ = 0;
        const QDBusError error = reply.type() == QDBusMessage::ErrorMessage
                                     ? QDBusError(reply)
                                     : QDBusError(QDBusError::InvalidSignature,
                                                  QStringLiteral("an answer that is no number"));
        if (!serverUnreachable(error)) {
            logger_.error("Unable to show a notification: %s", qUtf8Printable(error.message()));
        } else if (!serverMissing_) {
            serverMissing_ = true;
            // Not Pellum's failure: many desktops run without one.
            logger_.warning("No notification server: warnings show on the status item alone (%s)",
                            qUtf8Printable(error.message()));
        }
    }
    if (id_ == 0) {
        listen(false);
    }
    sendNext();
}

void FreedesktopNotifier::listen(bool listening) {
    if (listening == listening_ || !connection_.isConnected()) {
        return;
    }
    listening_ = listening;
    const QString service = QLatin1String(SERVICE);
    const QString path = QLatin1String(PATH);
    if (listening) {
        connection_.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                            SLOT(actionInvokedOnBus(uint, QString)));
        connection_.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                            SLOT(closedOnBus(uint, uint)));
    } else {
        connection_.disconnect(service, path, service, QStringLiteral("ActionInvoked"), this,
                               SLOT(actionInvokedOnBus(uint, QString)));
        connection_.disconnect(service, path, service, QStringLiteral("NotificationClosed"), this,
                               SLOT(closedOnBus(uint, uint)));
    }
}

void FreedesktopNotifier::actionInvokedOnBus(uint id, const QString& key) {
    if (id != 0 && id == id_) {
        Q_EMIT actionInvoked(key);
    }
}

void FreedesktopNotifier::closedOnBus(uint id, uint) {
    if (id == 0 || id != id_) {
        return;
    }
    // Dismissed, expired or closed by the server: the next one is a notification of its own.
    id_ = 0;
    if (!busy_) {
        listen(false);
    }
}
