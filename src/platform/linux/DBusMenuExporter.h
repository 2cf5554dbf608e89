#pragma once

#include "DBusMenuTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>

// The status item's menu for hosts that show exported menus (com.canonical.dbusmenu): one entry,
// "Quit Pellum". The menu never changes, so its layout stays at revision 1.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    static constexpr int ROOT_ID = 0;
    static constexpr int QUIT_ID = 1;

    explicit DBusMenuExporter(QString quitLabel, QObject* parent = nullptr);

    // Exports the menu on the connection; false when the path is taken.
    bool exportOn(QDBusConnection& connection, const QString& path);

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout);
    Q_SCRIPTABLE DBusMenuItemList GetGroupProperties(const QList<int>& ids,
                                                     const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const DBusMenuEventList& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

    // Not on the bus: the quit entry was clicked.
    void quitClicked();

private:
    bool knows(int id) const { return id == ROOT_ID || id == QUIT_ID; }
    QVariantMap properties(int id, const QStringList& names) const;
    DBusMenuLayoutItem layout(int id, int depth, const QStringList& names) const;
    bool handleEvent(int id, const QString& eventId);
    void replyUnknownId(int id);

    QString quitLabel_;
};
