#include "DBusSessionInstance.h"

#include "Logger.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

DBusSessionInstance::DBusSessionInstance(QDBusConnection sessionBus, Logger& logger,
                                         QObject* parent)
    : SessionInstance(parent)
    , bus_(std::move(sessionBus))
    , logger_(logger) {}

DBusSessionInstance::~DBusSessionInstance() {
    if (owner_) {
        bus_.unregisterService(QLatin1String(SERVICE));
        bus_.unregisterObject(QLatin1String(PATH));
    }
}

SessionInstance::Claim DBusSessionInstance::claim() {
    if (!bus_.isConnected() || !bus_.interface()) {
        return Claim::alone;
    }
    // The object first, so that the name is never owned without the interface behind it.
    if (!bus_.registerObject(QLatin1String(PATH), this,
                             QDBusConnection::ExportScriptableContents)) {
        logger_.error("Unable to export %s on the session bus", PATH);
        return Claim::alone;
    }
    // Not queued: of two Pellums starting at once, the bus gives the name to exactly one.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_.interface()->registerService(QLatin1String(SERVICE),
                                          QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        owner_ = true;
        return Claim::first;
    }
    // The object was exported before the name was refused; left in place, it would still answer on
    // this connection's unique bus name.
    bus_.unregisterObject(QLatin1String(PATH));
    if (!reply.isValid()) {
        logger_.error("Unable to own %s on the session bus: %s", SERVICE,
                      qUtf8Printable(reply.error().message()));
        return Claim::alone;
    }
    // The bus answered but did not grant the name, so another connection owns it.
    return Claim::running;
}

void DBusSessionInstance::release() {
    if (!owner_) {
        return;
    }
    // The name first, so that a caller never reaches a name whose interface is already gone.
    bus_.unregisterService(QLatin1String(SERVICE));
    bus_.unregisterObject(QLatin1String(PATH));
    owner_ = false;
}

namespace {
std::optional<QString> callRunning(QDBusConnection& bus, const QString& method, int timeout) {
    if (!bus.isConnected()) {
        return QStringLiteral("no session bus");
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(DBusSessionInstance::SERVICE), QLatin1String(DBusSessionInstance::PATH),
        QLatin1String(DBusSessionInstance::INTERFACE), method);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeout);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> DBusSessionInstance::openSettingsInRunning() {
    return callRunning(bus_, QStringLiteral("OpenSettings"), CALL_TIMEOUT_MS);
}

std::optional<QString> DBusSessionInstance::saveHistoryInRunning() {
    return callRunning(bus_, QStringLiteral("SaveHistory"), SAVE_TIMEOUT_MS);
}

// Runs in the owner. The caller's reply goes out when this slot returns, so slow, directly
// connected receivers keep it waiting.
void DBusSessionInstance::OpenSettings() {
    Q_EMIT settingsRequested();
}

void DBusSessionInstance::SaveHistory() {
    Q_EMIT historySaveRequested();
}

std::unique_ptr<SessionInstance> createSessionInstance() {
    return std::make_unique<DBusSessionInstance>(QDBusConnection::sessionBus(),
                                                 Logger::shared(LogCategory::desktop));
}
