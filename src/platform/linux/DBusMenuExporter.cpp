#include "DBusMenuExporter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QSet>

namespace {
// The root and one level of entries: a deeper request walks no further.
constexpr int MENU_LEVELS = 1;

// Values a host assumes for a property that an entry does not send.
const QVariantMap& protocolDefaults() {
    static const QVariantMap defaults{{QStringLiteral("enabled"), true},
                                      {QStringLiteral("visible"), true},
                                      {QStringLiteral("type"), QStringLiteral("standard")}};
    return defaults;
}
} // namespace

DBusMenuExporter::DBusMenuExporter(QString quitLabel, QObject* parent)
    : QObject(parent)
    , quitLabel_(std::move(quitLabel)) {
    registerDBusMenuTypes();
}

bool DBusMenuExporter::exportOn(QDBusConnection& connection, const QString& path) {
    // The types are registered by now: QtDBus reads the signatures when the object is exported.
    return connection.registerObject(path, this,
                                     QDBusConnection::ExportScriptableContents |
                                         QDBusConnection::ExportAllProperties);
}

QString DBusMenuExporter::textDirection() const {
    return QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

void DBusMenuExporter::setOpenEntryShown(bool shown) {
    if (shown == openEntryShown_) {
        return;
    }
    openEntryShown_ = shown;
    ++revision_;
    Q_EMIT LayoutUpdated(revision_, ROOT_ID);
}

QList<DBusMenuExporter::Entry> DBusMenuExporter::entries() const {
    QList<Entry> shown;
    if (openEntryShown_) {
        shown.append({OPEN_ID, QCoreApplication::translate("DBusMenuExporter", "Open Pellum")});
    }
    shown.append({QUIT_ID, quitLabel_});
    return shown;
}

std::unique_ptr<QMenu> DBusMenuExporter::createMenu() {
    auto menu = std::make_unique<QMenu>();
    for (const Entry& entry : entries()) {
        connect(menu->addAction(entry.label), &QAction::triggered, this,
                [this, id = entry.id] { activate(id); });
    }
    return menu;
}

bool DBusMenuExporter::knows(int id) const {
    return id == ROOT_ID || id == QUIT_ID || (id == OPEN_ID && openEntryShown_);
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList& names) const {
    // Only values that differ from the protocol's defaults (enabled, visible, standard).
    QVariantMap all;
    if (id == ROOT_ID) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    for (const Entry& entry : entries()) {
        if (entry.id == id) {
            all.insert(QStringLiteral("label"), entry.label);
        }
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

DBusMenuLayoutItem DBusMenuExporter::layout(int id, int levels, const QStringList& names) const {
    DBusMenuLayoutItem item{id, properties(id, names), {}};
    if (id == ROOT_ID && levels > 0) {
        for (const Entry& entry : entries()) {
            item.children.append(layout(entry.id, levels - 1, names));
        }
    }
    return item;
}

void DBusMenuExporter::activate(int id) {
    if (id == QUIT_ID) {
        Q_EMIT quitRequested();
    } else if (id == OPEN_ID && openEntryShown_) {
        Q_EMIT openRequested();
    }
}

bool DBusMenuExporter::fail(QDBusError::ErrorType type, const QString& message) {
    if (calledFromDBus()) {
        sendErrorReply(type, message);
    }
    return false;
}

bool DBusMenuExporter::failUnknown(int id) {
    return fail(QDBusError::InvalidArgs, QStringLiteral("No menu entry with id %1").arg(id));
}

bool DBusMenuExporter::refuseOversized(qsizetype size) {
    if (size <= MAX_GROUP_SIZE) {
        return false;
    }
    fail(QDBusError::LimitsExceeded, QStringLiteral("%1 entries in one call; the menu takes at "
                                                    "most %2")
                                         .arg(size)
                                         .arg(MAX_GROUP_SIZE));
    return true;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayoutItem& layoutItem) {
    if (!knows(parentId)) {
        failUnknown(parentId);
        return revision_;
    }
    // −1 (or any negative depth) asks for every level.
    const int levels = recursionDepth < 0 ? MENU_LEVELS : std::min(recursionDepth, MENU_LEVELS);
    layoutItem = layout(parentId, levels, propertyNames);
    return revision_;
}

DBusMenuItemList DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                      const QStringList& propertyNames) {
    if (refuseOversized(ids.size())) {
        return {};
    }
    QList<int> wanted;
    if (ids.isEmpty()) {
        // No ids: every entry, the root included.
        wanted.append(ROOT_ID);
        for (const Entry& entry : entries()) {
            wanted.append(entry.id);
        }
    } else {
        wanted = ids;
    }
    // Each entry once, in the order asked; ids the menu does not have are left out.
    DBusMenuItemList items;
    QSet<int> answered;
    for (const int id : std::as_const(wanted)) {
        if (knows(id) && !answered.contains(id)) {
            answered.insert(id);
            items.append({id, properties(id, propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    if (!knows(id)) {
        failUnknown(id);
        return QDBusVariant(QString());
    }
    const QVariantMap found = properties(id, {name});
    if (!found.isEmpty()) {
        return QDBusVariant(found.value(name));
    }
    if (const auto standard = protocolDefaults().constFind(name);
        standard != protocolDefaults().constEnd()) {
        return QDBusVariant(*standard);
    }
    fail(QDBusError::InvalidArgs,
         QStringLiteral("Menu entry %1 has no property %2").arg(id).arg(name));
    return QDBusVariant(QString());
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!knows(id)) {
        failUnknown(id);
        return;
    }
    // "opened", "closed" and "hovered" change nothing: LXQt sends "closed" before "clicked", so
    // the entries must outlive it. The choice runs after the reply has gone, so that the host is
    // not kept waiting while the dashboard opens or the program ends.
    if (eventId == QLatin1String("clicked")) {
        QMetaObject::invokeMethod(
            this, [this, id] { activate(id); }, Qt::QueuedConnection);
    }
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList& events) {
    if (refuseOversized(events.size())) {
        return {};
    }
    QList<int> idErrors;
    QSet<int> clicked;
    for (const DBusMenuEvent& event : events) {
        if (!knows(event.id)) {
            idErrors.append(event.id);
        } else if (event.eventId == QLatin1String("clicked")) {
            // One choice per entry, however often a call repeats it.
            clicked.insert(event.id);
        }
    }
    if (!events.isEmpty() && idErrors.size() == events.size()) {
        failUnknown(idErrors.constFirst());
        return idErrors;
    }
    for (const Entry& entry : entries()) {
        if (clicked.contains(entry.id)) {
            QMetaObject::invokeMethod(
                this, [this, id = entry.id] { activate(id); }, Qt::QueuedConnection);
        }
    }
    return idErrors;
}

bool DBusMenuExporter::AboutToShow(int id) {
    if (!knows(id)) {
        failUnknown(id);
    }
    // The entries are always up to date: the host never needs to fetch them again.
    return false;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    idErrors.clear();
    if (refuseOversized(ids.size())) {
        return {};
    }
    for (const int id : ids) {
        if (!knows(id)) {
            idErrors.append(id);
        }
    }
    if (!ids.isEmpty() && idErrors.size() == ids.size()) {
        failUnknown(idErrors.constFirst());
    }
    return {};
}
