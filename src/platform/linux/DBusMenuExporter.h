#pragma once

#include "DBusMenuTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <QStringList>
#include <memory>

class QMenu;

// The status item's menu for hosts that show exported menus (com.canonical.dbusmenu, version 3):
// "Quit Pellum", and above it "Open Pellum" where the host opens the menu on a plain click and so
// leaves no other way to the dashboard. Every method of the protocol is answered, whatever the
// host's calling pattern; ids the menu does not have get the protocol's error replies.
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
    static constexpr int OPEN_ID = 2;
    // A host asks for a handful of entries at a time; a group call with more ids than this is
    // refused before any work, so that no peer can keep the main thread busy with one call.
    static constexpr int MAX_GROUP_SIZE = 1024;

    struct Entry {
        int id = 0;
        QString label;
    };

    explicit DBusMenuExporter(QString quitLabel, QObject* parent = nullptr);

    // Exports the menu on the connection; false when the path is taken.
    bool exportOn(QDBusConnection& connection, const QString& path);

    // Shows or hides "Open Pellum"; a change is a new layout revision, announced to the host.
    void setOpenEntryShown(bool shown);
    bool isOpenEntryShown() const { return openEntryShown_; }
    // The entries below the root, top to bottom.
    QList<Entry> entries() const;
    uint revision() const { return revision_; }

    // A menu of our own with the same entries, for hosts that ask the item to show its menu.
    std::unique_ptr<QMenu> createMenu();

    uint version() const { return 3; }
    QString textDirection() const;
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
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const DBusMenuItemList& updatedProps,
                                             const DBusMenuItemKeysList& removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

    // Not on the bus: an entry was chosen, in the exported menu or in ours.
    void openRequested();
    void quitRequested();

private:
    bool knows(int id) const;
    QVariantMap properties(int id, const QStringList& names) const;
    DBusMenuLayoutItem layout(int id, int levels, const QStringList& names) const;
    void activate(int id);
    bool fail(QDBusError::ErrorType type, const QString& message);
    bool failUnknown(int id);
    bool refuseOversized(qsizetype size);

    QString quitLabel_;
    bool openEntryShown_ = false;
    uint revision_ = 1;
};
