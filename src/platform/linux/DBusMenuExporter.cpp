#include "DBusMenuExporter.h"

#include <QDBusMessage>

namespace {
constexpr uint LAYOUT_REVISION = 1;
}

DBusMenuExporter::DBusMenuExporter(QString quitLabel, QObject* parent)
    : QObject(parent)
    , quitLabel_(std::move(quitLabel)) {
    registerDBusMenuTypes();
}

bool DBusMenuExporter::exportOn(QDBusConnection& connection, const QString& path) {
    return connection.registerObject(path, this,
                                     QDBusConnection::ExportScriptableContents |
                                         QDBusConnection::ExportAllProperties);
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList& names) const {
    // Only values that differ from the protocol's defaults (enabled, visible, standard).
    QVariantMap all;
    if (id == ROOT_ID) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (id == QUIT_ID) {
        all.insert(QStringLiteral("label"), quitLabel_);
    }
    if (names.isEmpty()) {
        return all;
    }
    QVariantMap chosen;
    for (const QString& name : names) {
        if (const auto found = all.constFind(name); found != all.constEnd()) {
            chosen.insert(name, *found);
        }
    }
    return chosen;
}

DBusMenuLayoutItem DBusMenuExporter::layout(int id, int depth, const QStringList& names) const {
    DBusMenuLayoutItem item{id, properties(id, names), {}};
    if (id == ROOT_ID && depth != 0) {
        item.children.append(layout(QUIT_ID, depth - 1, names));
    }
    return item;
}

void DBusMenuExporter::replyUnknownId(int id) {
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu entry with id %1").arg(id));
    }
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayoutItem& layoutItem) {
    if (!knows(parentId)) {
        replyUnknownId(parentId);
        return 0;
    }
    layoutItem = layout(parentId, recursionDepth, propertyNames);
    return LAYOUT_REVISION;
}

DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                      const QStringList& propertyNames) {
    DBusMenuItemList items;
    for (const int id : ids) {
        if (knows(id)) {
            items.append({id, properties(id, propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    const QVariantMap found = properties(id, {name});
    if (!knows(id) || found.isEmpty()) {
        if (calledFromDBus()) {
            sendErrorReply(QDBusError::InvalidArgs,
                           QStringLiteral("Menu entry %1 has no property %2").arg(id).arg(name));
        }
        return QDBusVariant(QString());
    }
    return QDBusVariant(found.value(name));
}

bool DBusMenuExporter::handleEvent(int id, const QString& eventId) {
    if (!knows(id)) {
        return false;
    }
    if (id == QUIT_ID && eventId == QLatin1String("clicked")) {
        Q_EMIT quitClicked();
    }
    return true;
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!handleEvent(id, eventId)) {
        replyUnknownId(id);
    }
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList& events) {
    QList<int> unknown;
    for (const DBusMenuEvent& event : events) {
        if (!handleEvent(event.id, event.eventId)) {
            unknown.append(event.id);
        }
    }
    if (!events.isEmpty() && unknown.size() == events.size()) {
        replyUnknownId(unknown.first());
    }
    return unknown;
}

bool DBusMenuExporter::AboutToShow(int id) {
    if (!knows(id)) {
        replyUnknownId(id);
    }
    return false;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    idErrors.clear();
    for (const int id : ids) {
        if (!knows(id)) {
            idErrors.append(id);
        }
    }
    return {};
}
