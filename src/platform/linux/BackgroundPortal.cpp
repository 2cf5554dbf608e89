/*
 * Turns an exchange with the portal into a finished() signal. request() subscribes to the answer
 * on a predicted object path, then sends the call; the reply confirms or corrects that path, and
 * response() takes the answer itself. requestPath_ holds the current subscription, empty for none,
 * and requested_ tells whether an answer is still awaited. Failures and answers go through
 * finish(), which clears both before it emits.
 */
#include "BackgroundPortal.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>

namespace {
// The portal's Response codes.
constexpr uint GRANTED = 0;
constexpr uint CANCELLED = 1;
} // namespace

BackgroundPortal::BackgroundPortal(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent)
    , bus_(std::move(sessionBus)) {}

bool BackgroundPortal::listen(const QString& path) {
    // One subscription at a time: the old one goes first, and when the new one fails requestPath_
    // stays empty.
    stopListening();
    // Matched on the owner of the portal's name, so that no other peer can answer for it.
    if (!bus_.connect(QLatin1String(SERVICE), path, QLatin1String(REQUEST_INTERFACE),
                      QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)))) {
        return false;
    }
    requestPath_ = path;
    return true;
}

void BackgroundPortal::stopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(QLatin1String(SERVICE), requestPath_, QLatin1String(REQUEST_INTERFACE),
                        QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
        requestPath_.clear();
    }
}

void BackgroundPortal::request(bool autostart, const QStringList& commandLine) {
    if (!bus_.isConnected()) {
        // finished() is emitted before request() returns here, so a caller must be connected
        // beforehand.
        finish(false, QStringLiteral("no session bus"));
        return;
    }
    // The request object's path is known before the call, so the answer cannot come before
    // the subscription to it.
    const QString token = QStringLiteral("pellum%1").arg(++serial_);
    // A unique name of :1.42 becomes 1_42, so the first request is expected at a path ending in
    // request/1_42/pellum1.
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString predicted =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    if (!listen(predicted)) {
        finish(false, QStringLiteral("cannot receive the Background portal's answer: %1")
                          .arg(bus_.lastError().message()));
        return;
    }
    requested_ = true;

    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                                       QLatin1String(INTERFACE),
                                                       QStringLiteral("RequestBackground"));
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("reason"), tr("Show the battery in the status area from login")},
        {QStringLiteral("autostart"), autostart},
        {QStringLiteral("commandline"), commandLine},
        {QStringLiteral("dbus-activatable"), false},
    };
    call << QString() << options;
    // The timeout covers only the reply that names the request; the Response signal may take
    // longer, as the user may be asked.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, predicted](QDBusPendingCallWatcher* watcher) {
                watcher->deleteLater();
                // Also true when the Response came before this reply and finish() has already run;
                // the serial in the path tells requests apart.
                if (!requested_ || requestPath_ != predicted) {
                    return; // a later request took over
                }
                const QDBusMessage reply = watcher->reply();
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
                    !reply.arguments().constFirst().canConvert<QDBusObjectPath>()) {
                    finish(false, reply.errorMessage().isEmpty()
                                      ? QStringLiteral("the Background portal gave no request")
                                      : reply.errorMessage());
                    return;
                }
                // Older portals choose the path themselves.
                const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
                // listen() moves the subscription to the path given; requested_ stays true, so the
                // answer is still awaited.
                if (path != predicted && !listen(path)) {
                    finish(false,
                           QStringLiteral("cannot receive the Background portal's answer: %1")
                               .arg(bus_.lastError().message()));
                }
            });
}

void BackgroundPortal::response(uint code, const QVariantMap& results) {
    if (!requested_) {
        return;
    }
    if (code == GRANTED) {
        // A grant may still say false, and a missing entry reads as false; neither counts as a
        // failure.
        finish(results.value(QStringLiteral("autostart")).toBool(), std::nullopt);
    } else if (code == CANCELLED) {
        finish(false, QStringLiteral("the request was cancelled"));
    } else {
        finish(false,
               QStringLiteral("the Background portal ended the request (response %1)").arg(code));
    }
}

void BackgroundPortal::finish(bool autostart, const std::optional<QString>& failure) {
    // State is cleared before the signal, so a slot may call request() again at once without its
    // new subscription being dropped.
    requested_ = false;
    stopListening();
    Q_EMIT finished(autostart, failure);
}
