/*
 * Plays a panel's side of D-Bus: it sends method calls and turns what comes back into plain text
 * that a test can compare. text() renders values QtDBus has already converted and passes a
 * QDBusArgument to argumentText(), which walks the marshalled data and comes back to text() for
 * basic values and variant contents. The introspection functions fetch an object's XML through
 * call() and list what it declares in sorted order. registerTypes() has to run before a MenuEvent
 * is sent.
 */
#include "DBusHost.h"

#include "PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QXmlStreamReader>

namespace DBusHost {
// Found by argument-dependent lookup from QtDBus's templates, so in the structure's namespace.
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event) {
    // D-Bus structures carry positions and no field names, so this order is what makes the
    // signature (isvu): int, string, variant, unsigned int. operator>> has to read in the same
    // order.
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}
} // namespace DBusHost

namespace {

// Reading moves the argument's cursor, so each recursive call picks up where the last one stopped.
// A string-to-variant map with the entry a = 1 comes out as {'a': <1>}.
QString argumentText(const QDBusArgument& argument) {
    QStringList parts;
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
        return DBusHost::text(argument.asVariant());
    case QDBusArgument::VariantType: {
        QDBusVariant variant;
        argument >> variant;
        return QLatin1Char('<') + DBusHost::text(variant.variant()) + QLatin1Char('>');
    }
    case QDBusArgument::ArrayType:
        argument.beginArray();
        while (!argument.atEnd()) {
            parts.append(argumentText(argument));
        }
        argument.endArray();
        return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    case QDBusArgument::StructureType:
        argument.beginStructure();
        while (!argument.atEnd()) {
            parts.append(argumentText(argument));
        }
        argument.endStructure();
        return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
    case QDBusArgument::MapType:
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            // Read in a statement of its own: within one expression the order of the two
            // argumentText() calls would be unspecified, and the value could be taken for the key.
            const QString key = argumentText(argument);
            parts.append(key + QLatin1String(": ") + argumentText(argument));
            argument.endMapEntry();
        }
        argument.endMap();
        // In key order, whatever order the sender chose.
        parts.sort();
        return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
    case QDBusArgument::MapEntryType:
    case QDBusArgument::UnknownType:
        break;
    }
    return QStringLiteral("?");
}

// The types of the element's <arg> children: (in, out); an arg without a direction is "in" for a
// method, and all there is for a signal.
std::pair<QString, QString> argumentsOf(QXmlStreamReader& xml) {
    // Expects the reader on the start of a method or signal and leaves it on that element's end,
    // so the caller's loop goes on with the next sibling. Arguments s and i without a direction
    // and b marked "out" give {"si", "b"}.
    QString in, out;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("arg")) {
            const QString type = xml.attributes().value("type").toString();
            (xml.attributes().value("direction") == QLatin1String("out") ? out : in) += type;
        }
        // Without this the next readNextStartElement() would meet the child's end tag and stop the
        // loop early.
        xml.skipCurrentElement();
    }
    return {in, out};
}

QString introspect(QDBusConnection& connection, const QString& service, const QString& path) {
    // A reply without arguments gives an empty string, on which the XML reader stops at once, so
    // the lists built from it come out empty.
    const QDBusMessage reply = DBusHost::call(
        connection, service, path, "org.freedesktop.DBus.Introspectable", "Introspect", {});
    return reply.arguments().value(0).toString();
}
} // namespace

namespace DBusHost {

void registerTypes() {
    // QtDBus refuses to marshal a type it does not know; the list counts as a type of its own and
    // needs its own registration.
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
}

QString text(const QVariant& value) {
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QDBusArgument>()) {
        return argumentText(value.value<QDBusArgument>());
    }
    if (type == QMetaType::fromType<QDBusVariant>()) {
        return QLatin1Char('<') + text(value.value<QDBusVariant>().variant()) + QLatin1Char('>');
    }
    if (type == QMetaType::fromType<QString>()) {
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    }
    if (type == QMetaType::fromType<bool>()) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    // QtDBus delivers an array of strings as a QStringList and not as a QDBusArgument, so this
    // branch repeats the array form of argumentText(): a and b give ['a', 'b'].
    if (type == QMetaType::fromType<QStringList>()) {
        QStringList quoted;
        for (const QString& item : value.toStringList()) {
            quoted.append(QLatin1Char('\'') + item + QLatin1Char('\''));
        }
        return QLatin1Char('[') + quoted.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    if (type == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    if (type == QMetaType::fromType<QDBusSignature>()) {
        return value.value<QDBusSignature>().signature();
    }
    return value.toString();
}

QString text(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return reply.errorName();
    }
    QStringList parts;
    for (const QVariant& argument : reply.arguments()) {
        parts.append(text(argument));
    }
    return parts.join(QLatin1String(", "));
}

QStringList introspectedInterfaces(QDBusConnection& connection, const QString& service,
                                   const QString& path) {
    QXmlStreamReader xml(introspect(connection, service, path));
    QStringList interfaces;
    // atEnd() also turns true on a parse error, so malformed XML ends the loop with the interfaces
    // found so far.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("interface")) {
            interfaces.append(xml.attributes().value("name").toString());
        }
    }
    interfaces.sort();
    return interfaces;
}

QStringList introspectedMembers(QDBusConnection& connection, const QString& service,
                                const QString& path, const QString& interface) {
    QXmlStreamReader xml(introspect(connection, service, path));
    QStringList members;
    while (!xml.atEnd()) {
        // Tokens are skipped until the wanted interface opens; the inner loop then takes its
        // direct children and ends at its closing tag.
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            xml.name() != QLatin1String("interface") ||
            xml.attributes().value("name") != interface) {
            continue;
        }
        while (xml.readNextStartElement()) {
            const QString kind = xml.name().toString();
            const QString name = xml.attributes().value("name").toString();
            if (kind == QLatin1String("method")) {
                const auto [in, out] = argumentsOf(xml);
                members.append(QStringLiteral("method %1(%2) -> (%3)").arg(name, in, out));
            } else if (kind == QLatin1String("signal")) {
                // A signal's arguments may be marked "out" or carry no direction; joining the two
                // halves covers both.
                const auto [in, out] = argumentsOf(xml);
                members.append(QStringLiteral("signal %1(%2)").arg(name, in + out));
            } else {
                if (kind == QLatin1String("property")) {
                    members.append(QStringLiteral("property %1 %2 %3")
                                       .arg(name, xml.attributes().value("type").toString(),
                                            xml.attributes().value("access").toString()));
                }
                // The other branches reach the element's end through argumentsOf(); here it must
                // be passed explicitly, and only after the attributes have been read.
                xml.skipCurrentElement();
            }
        }
    }
    members.sort();
    return members;
}

QDBusMessage call(QDBusConnection& connection, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return PrivateSessionBus::call(connection, message);
}
} // namespace DBusHost
