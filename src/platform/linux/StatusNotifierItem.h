#pragma once

#include "StatusItem.h"
#include "StatusNotifierTypes.h"

#include <QDBusConnection>
#include <memory>

class DBusMenuExporter;
class Logger;
class QDBusServiceWatcher;
class QMenu;

// The status item as a StatusNotifierItem of our own on the session bus, so that hosts show the
// content at its real width (a QSystemTrayIcon would be squeezed into a square). It owns a name
// org.kde.StatusNotifierItem-<pid>-<n>, exports /StatusNotifierItem and the menu at /MenuBar, and
// registers with the StatusNotifierWatcher whenever one gets a new owner: panels often start
// after us, and restart.
class StatusNotifierItem final : public StatusItem {
    Q_OBJECT

public:
    static constexpr const char* WATCHER_SERVICE = "org.kde.StatusNotifierWatcher";
    static constexpr const char* WATCHER_PATH = "/StatusNotifierWatcher";
    static constexpr const char* ITEM_PATH = "/StatusNotifierItem";
    static constexpr const char* MENU_PATH = "/MenuBar";
    static constexpr int CALL_TIMEOUT_MS = 5000;

    enum class Status { passive, active, needsAttention };

    StatusNotifierItem(QDBusConnection connection, Logger& logger, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // The bus name the item is known by; the connection's unique name if it could own none.
    QString serviceName() const { return serviceName_; }
    bool isWatcherPresent() const { return watcherPresent_; }

    void setLength(qreal points) override;
    void setImages(const StatusItemImages& images) override;
    void setToolTip(const QString& title, const QString& description) override;
    void setStatus(Status status);

    // What the host reads.
    QString statusText() const;
    const StatusNotifierImageList& iconPixmaps() const { return pixmaps_; }
    StatusNotifierToolTip toolTip() const { return toolTip_; }

    // The exported menu, for showing "Open Pellum" where the host needs it.
    DBusMenuExporter& menuExporter() { return *menuExporter_; }
    const DBusMenuExporter& menuExporter() const { return *menuExporter_; }

    // What the host calls; x, y are screen coordinates, (0, 0) when it has none. A point off
    // every screen is taken as the nearest point on one.
    void activate(int x, int y);
    void secondaryActivate(int x, int y);
    // Shows a menu of our own with the exported menu's entries at the point.
    void showContextMenu(int x, int y);
    // The menu that showContextMenu last showed, for inspection.
    const QMenu* contextMenu() const { return contextMenu_.get(); }

Q_SIGNALS:
    void watcherPresenceChanged(bool present);
    // The watcher accepted the item.
    void registered();
    // Relayed to the bus as NewIcon, NewToolTip and NewStatus.
    void iconChanged();
    void toolTipChanged();
    void statusChanged(const QString& status);

private:
    void watcherOwnerChanged(const QString& newOwner);
    void registerWithWatcher();
    void updatePixmaps();

    QDBusConnection connection_;
    Logger& logger_;
    QString serviceName_;
    bool ownsName_ = false;
    bool watcherPresent_ = false;
    QDBusServiceWatcher* serviceWatcher_ = nullptr;
    DBusMenuExporter* menuExporter_ = nullptr;
    std::unique_ptr<QMenu> contextMenu_;

    qreal length_ = 0;
    StatusItemImages images_;
    StatusNotifierImageList pixmaps_;
    StatusNotifierToolTip toolTip_;
    Status status_ = Status::active;
};
