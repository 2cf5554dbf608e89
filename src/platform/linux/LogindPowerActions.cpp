/*
 * Asks logind over D-Bus which power actions may be done, and starts one on request.
 * refreshAvailable() sends one question per row of METHODS and publishes the list once the whole
 * round is answered; run() sends the action itself and only logs a failure. Both use a private bus
 * connection that is opened on first use, and neither waits for a reply.
 */
#include "LogindPowerActions.h"

#include "Logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>
#include <memory>

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.login1");
const QString PATH = QStringLiteral("/org/freedesktop/login1");
const QString INTERFACE = QStringLiteral("org.freedesktop.login1.Manager");

// The method that does the action, and the one that says whether it may be done.
struct Methods {
    CriticalAction action;
    const char* run;
    const char* can;
    // For the log.
    const char* verb;
};
constexpr Methods METHODS[] = {
    {CriticalAction::suspend, "Suspend", "CanSuspend", "suspend"},
    {CriticalAction::hibernate, "Hibernate", "CanHibernate", "hibernate"},
    {CriticalAction::powerOff, "PowerOff", "CanPowerOff", "power off"},
};
} // namespace

// The fresh UUID gives each object a connection name of its own, so that closing it in the
// destructor cannot cut off another object's connection.
LogindPowerActions::LogindPowerActions(Logger& logger, const QString& busAddress, QObject* parent)
    : PowerActions(parent)
    , logger_(logger)
    , busAddress_(busAddress)
    , connectionName_(QStringLiteral("pellum-logind-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

LogindPowerActions::~LogindPowerActions() {
    if (connection_) {
        // The copy held here goes first: Qt keeps a named connection open as long as a
        // QDBusConnection still refers to it.
        connection_.reset();
        QDBusConnection::disconnectFromBus(connectionName_);
    }
}

QDBusConnection& LogindPowerActions::connection() {
    if (!connection_) {
        connection_ =
            busAddress_.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName_)
                : QDBusConnection::connectToBus(busAddress_, connectionName_);
    }
    return *connection_;
}

void LogindPowerActions::refreshAvailable() {
    // Each round has its own number and its own list of answers, kept alive by the lambdas, so
    // that a late reply to an earlier round cannot mix with this one.
    const quint64 asking = ++asking_;
    // The answers, in the order of METHODS; each is filled in as it comes.
    auto answers = std::make_shared<QList<std::optional<bool>>>(std::size(METHODS));
    for (std::size_t index = 0; index < std::size(METHODS); ++index) {
        const QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE,
                                                                 QLatin1String(METHODS[index].can));
        auto* pending =
            new QDBusPendingCallWatcher(connection().asyncCall(call, CALL_TIMEOUT_MS), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this,
                [this, answers, index, asking](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    // An error, a timeout included, counts as "no", so a silent logind still
                    // completes the round and leaves the action out.
                    const QDBusPendingReply<QString> reply = *w;
                    (*answers)[qsizetype(index)] =
                        !reply.isError() && reply.value() == QLatin1String("yes");
                    // Only the last answer of the newest round gets past here: of three replies,
                    // the first two still find an empty entry in the list and return.
                    if (asking != asking_ || answers->contains(std::nullopt)) {
                        return;
                    }
                    QList<CriticalAction> available;
                    for (std::size_t i = 0; i < std::size(METHODS); ++i) {
                        if (*(*answers)[qsizetype(i)]) {
                            available.append(METHODS[i].action);
                        }
                    }
                    available_ = available;
                    // Emitted after each completed round, even when the list is the same as
                    // before.
                    Q_EMIT availableChanged();
                });
    }
}

void LogindPowerActions::run(CriticalAction action) {
    const Methods* found = nullptr;
    for (const Methods& methods : METHODS) {
        if (methods.action == action) {
            found = &methods;
        }
    }
    // An action without a row in METHODS is ignored. available_ is not consulted here; logind has
    // the last word.
    if (found == nullptr) {
        return;
    }
    logger_.info("The battery is nearly empty: the computer is to %s", found->verb);
    QDBusMessage call =
        QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QLatin1String(found->run));
    // Not interactive: nobody may be there to answer a password question.
    call << false;
    auto* pending =
        new QDBusPendingCallWatcher(connection().asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, verb = found->verb](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (w->isError()) {
                    logger_.error("Unable to %s: %s", verb, qUtf8Printable(w->error().message()));
                }
            });
}
