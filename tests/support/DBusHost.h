#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What a panel's host does with an item's objects, written without the program's own D-Bus
// types: it builds arguments by hand and reads replies generically, so that a fault in the
// program's marshalling cannot be mirrored by the test's.
namespace DBusHost {

// One event of dbusmenu's EventGroup, (isvu), marshalled by the test's own code.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

// Registers the host's own types; call before sending a MenuEvent list.
void registerTypes();

// A reply value in GVariant-like text: 'text', 12, true, <variant>, [array], (structure),
// {'key': value}. Unsigned and 64-bit numbers are written like ints.
QString text(const QVariant& value);
// All arguments of a reply, separated by ", "; the error's name for an error reply.
QString text(const QDBusMessage& reply);

// The members of an interface as the object's introspection lists them, sorted, one text each:
// "method Name(in) -> (out)", "signal Name(args)", "property Name type access".
QStringList introspectedMembers(QDBusConnection& connection, const QString& service,
                                const QString& path, const QString& interface);
// The interfaces the object's introspection lists.
QStringList introspectedInterfaces(QDBusConnection& connection, const QString& service,
                                   const QString& path);

// A method call through the event loop (objects of this thread answer it).
QDBusMessage call(QDBusConnection& connection, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& arguments);
} // namespace DBusHost

Q_DECLARE_METATYPE(DBusHost::MenuEvent)
