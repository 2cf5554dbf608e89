/*
 * Runs a python3-dbusmock template as a child process on the given bus and drives it over D-Bus.
 * The constructor only looks up the service and path; start() launches the process and polls until
 * the name is owned or time runs out. Reading calls, sending signals, adding methods and setting
 * properties all go through call(), which shares one named connection with start(). The destructor
 * stops the process, then drops that connection.
 */
#include "DBusMock.h"

#include "PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUuid>

namespace {
const QString MOCK_INTERFACE = QStringLiteral("org.freedesktop.DBus.Mock");

struct Template {
    const char* name;
    const char* service;
    const char* path;
};
constexpr Template TEMPLATES[] = {
    {"notification_daemon", "org.freedesktop.Notifications", "/org/freedesktop/Notifications"},
    {"logind", "org.freedesktop.login1", "/org/freedesktop/login1"},
    {"upower", "org.freedesktop.UPower", "/org/freedesktop/UPower"},
    {"polkitd", "org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority"},
};
} // namespace

// A name not in TEMPLATES leaves service_ and path_ empty, and start() then fails before it
// launches anything. "logind", for example, gives org.freedesktop.login1 and
// /org/freedesktop/login1.
DBusMock::DBusMock(QString templateName, QString busAddress, QVariantMap parameters)
    : templateName_(std::move(templateName))
    , busAddress_(std::move(busAddress))
    , parameters_(std::move(parameters))
    , connectionName_(QStringLiteral("dbusmock-test-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    for (const Template& known : TEMPLATES) {
        if (templateName_ == QLatin1String(known.name)) {
            service_ = QLatin1String(known.service);
            path_ = QLatin1String(known.path);
        }
    }
}

DBusMock::~DBusMock() {
    stop();
    // Qt keeps named connections in a process-wide table, so this one has to be dropped by name.
    // The UUID in the name keeps several mocks in one test from sharing a connection.
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool DBusMock::start(QString* why) {
    if (service_.isEmpty()) {
        *why = QStringLiteral("no such template known to the test: ") + templateName_;
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The one bus serves as both, whichever the template asks for.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress_);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          QStringLiteral("--template"), templateName_};
    if (!parameters_.isEmpty()) {
        arguments << QStringLiteral("--parameters")
                  << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(parameters_))
                                           .toJson(QJsonDocument::Compact));
    }
    // Debian's python3 with its modules, not whichever python3 comes first on PATH.
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process_.waitForStarted(5000)) {
        *why = QStringLiteral("python3-dbusmock does not start: ") + process_.errorString();
        return false;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress_, connectionName_);
    // A started process only means that the interpreter runs; the template takes its bus name
    // later, so this asks the bus every 20 ms for at most 15 s.
    const QDeadlineTimer deadline(15'000);
    while (!deadline.hasExpired()) {
        if (bus.interface() && bus.interface()->isServiceRegistered(service_)) {
            return true;
        }
        if (process_.state() == QProcess::NotRunning) {
            break;
        }
        QThread::msleep(20);
    }
    *why = QStringLiteral("the %1 template did not take %2 (is python3-dbusmock installed?)")
               .arg(templateName_, service_);
    return false;
}

void DBusMock::stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    // The process is asked to exit first. If it still runs after 5 s, kill() ends it and the
    // second wait lets QProcess take note of the exit.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QDBusMessage DBusMock::call(const QString& path, const QString& interface, const QString& method,
                            const QVariantList& arguments) {
    // connectToBus() returns the connection already open under this name, so a new one is opened
    // only on first use.
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress_, connectionName_);
    QDBusMessage message = QDBusMessage::createMethodCall(service_, path, interface, method);
    message.setArguments(arguments);
    return PrivateSessionBus::call(bus, message);
}

// An error reply, or one without arguments, gives an empty list, the same as a method that was
// never called. Two calls, Foo("a", 1) and then Foo(), give {{"a", 1}, {}}.
QList<QVariantList> DBusMock::calls(const QString& method) {
    const QDBusMessage reply =
        call(path_, MOCK_INTERFACE, QStringLiteral("GetMethodCalls"), {method});
    QList<QVariantList> calls;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return calls;
    }
    // a(tav): each call's time and its arguments.
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    // The argument is const so that the reading overloads of beginStructure() and the end
    // functions are chosen; the non-const ones write.
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        QVariantList arguments;
        list.beginStructure();
        // The time is not returned but still has to be read: extraction goes strictly in order,
        // and the arguments come after it.
        list >> time;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant argument;
            list >> argument;
            arguments.append(argument.variant());
        }
        list.endArray();
        list.endStructure();
        calls.append(arguments);
    }
    list.endArray();
    return calls;
}

void DBusMock::clearCalls() {
    call(path_, MOCK_INTERFACE, QStringLiteral("ClearCalls"));
}

// True means that the mock answered without an error, not that anyone received the signal.
bool DBusMock::emitSignal(const QString& interface, const QString& name, const QString& signature,
                          const QVariantList& arguments) {
    // A QVariantList goes out as "av", each argument in a variant of its own type.
    return call(path_, MOCK_INTERFACE, QStringLiteral("EmitSignal"),
                {interface, name, signature, QVariant(arguments)})
               .type() == QDBusMessage::ReplyMessage;
}

bool DBusMock::addMethod(const QString& interface, const QString& name, const QString& inSignature,
                         const QString& outSignature, const QString& code) {
    return call(path_, MOCK_INTERFACE, QStringLiteral("AddMethod"),
                {interface, name, inSignature, outSignature, code})
               .type() == QDBusMessage::ReplyMessage;
}

QVariantMap DBusMock::dictionary(const QVariant& argument) {
    QVariantMap map;
    // Qt leaves a container without a registered type as a QDBusArgument, while a plain value such
    // as a string or number arrives as itself and gives an empty map here.
    if (argument.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return map;
    }
    const QDBusArgument dictionary = argument.value<QDBusArgument>();
    // currentType() looks without extracting, so an array or a structure is turned away before
    // beginMap().
    if (dictionary.currentType() != QDBusArgument::MapType) {
        return map;
    }
    dictionary.beginMap();
    while (!dictionary.atEnd()) {
        QString key;
        QDBusVariant value;
        dictionary.beginMapEntry();
        dictionary >> key >> value;
        dictionary.endMapEntry();
        map.insert(key, value.variant());
    }
    dictionary.endMap();
    return map;
}

bool DBusMock::setProperty(const QString& path, const QString& interface, const QString& name,
                           const QVariant& value) {
    // Set takes its value as a variant (signature "ssv"). Without the QDBusVariant wrapper a bool
    // would go out as "b" and the signature would not match.
    return call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                {interface, name, QVariant::fromValue(QDBusVariant(value))})
               .type() == QDBusMessage::ReplyMessage;
}
