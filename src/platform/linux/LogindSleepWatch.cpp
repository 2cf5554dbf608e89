/*
 * Follows logind's sleep signal and holds a delay lock around it. The constructor subscribes
 * before it asks for the lock; the reply arrives later and brings a file descriptor, and the lock
 * lasts as long as that descriptor is open. Before sleep the handlers run and the descriptor is
 * dropped; on waking, or when logind gets a new owner, another is asked for.
 */
#include "LogindSleepWatch.h"

#include "Logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

LogindSleepWatch::LogindSleepWatch(QDBusConnection systemBus, Logger& logger, QObject* parent)
    : SleepWatch(parent)
    , bus_(std::move(systemBus))
    , logger_(logger) {
    if (!bus_.isConnected()) {
        return;
    }
    if (!bus_.connect(QLatin1String(SERVICE), QLatin1String(PATH), QLatin1String(INTERFACE),
                      QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)))) {
        // Without the signal a lock would only hold sleep up for nothing, so none is asked for.
        logger_.error("Unable to follow logind's sleep: %s",
                      qUtf8Printable(bus_.lastError().message()));
        return;
    }
    // A restarted logind knows nothing of the lock the old one had.
    auto* watcher = new QDBusServiceWatcher(QLatin1String(SERVICE), bus_,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                lock_ = QDBusUnixFileDescriptor();
                if (!newOwner.isEmpty()) {
                    takeLock();
                }
            });
    takeLock();
}

LogindSleepWatch::~LogindSleepWatch() {
    bus_.disconnect(QLatin1String(SERVICE), QLatin1String(PATH), QLatin1String(INTERFACE),
                    QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void LogindSleepWatch::takeLock() {
    // At most one lock: a call does nothing while a request is on its way or a lock is held.
    if (asking_ || lock_.isValid()) {
        return;
    }
    asking_ = true;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                       QLatin1String(INTERFACE), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Pellum")
         << QStringLiteral("Saving the battery history") << QStringLiteral("delay");
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                asking_ = false;
                const QDBusMessage reply = finished->reply();
                // A bus without logind answers ServiceUnknown, which is no error worth logging.
                // lockAnswered() follows in either case.
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    lock_ = reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
                } else if (reply.errorName() !=
                           QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) {
                    logger_.error("Unable to delay sleep for the battery history: %s",
                                  qUtf8Printable(reply.errorMessage()));
                }
                Q_EMIT lockAnswered();
            });
}

void LogindSleepWatch::prepareForSleep(bool start) {
    if (!start) {
        // The request is sent before the handlers of resumed() run, so slow ones do not put it
        // off.
        takeLock();
        Q_EMIT resumed();
        return;
    }
    // Directly connected handlers finish inside this emit, while the lock is still held; a queued
    // one would run after it is gone.
    Q_EMIT aboutToSleep();
    // Closing the descriptor lets logind go on.
    lock_ = QDBusUnixFileDescriptor();
}
