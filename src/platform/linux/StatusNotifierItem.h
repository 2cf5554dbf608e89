#pragma once

#include "StatusItem.h"
#include "StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QHash>
#include <memory>

class DBusMenuExporter;
class Logger;
class QDBusServiceWatcher;
class QMenu;
class QTimer;
class SymbolicIconFolder;

// The status item as a StatusNotifierItem of our own on the session bus. It owns a name
// org.kde.StatusNotifierItem-<pid>-<n>, exports /StatusNotifierItem and the menu at /MenuBar, and
// registers with the StatusNotifierWatcher whenever one gets a new owner: panels often start
// after us, and restart. A watcher may accept the registration and still not list the item
// (GNOME Shell's extension, when it failed to reach it): the item checks that it is listed and
// registers again, under a fresh name, a few times until it is.
//
// Hosts differ in what they can show, and none says so; the watcher's owner tells which host
// runs. GNOME Shell's AppIndicator extension draws a label beside a symbolic icon it recolours
// (and shrinks every pixmap to 16 pixels); every other host fits the item into a square cell and
// draws pixmaps as they are. So GNOME Shell gets the icon as a symbolic icon name and the texts as
// the label, and every other host the square pictures.
class StatusNotifierItem final : public StatusItem {
    Q_OBJECT

public:
    static constexpr const char* WATCHER_SERVICE = "org.kde.StatusNotifierWatcher";
    static constexpr const char* WATCHER_PATH = "/StatusNotifierWatcher";
    static constexpr const char* ITEM_PATH = "/StatusNotifierItem";
    static constexpr const char* MENU_PATH = "/MenuBar";
    static constexpr int CALL_TIMEOUT_MS = 5000;
    // How long after a registration the watcher has to list the item, and how often the item
    // registers in a row before it gives up until the watcher's owner changes.
    static constexpr int LISTING_CHECK_MS = 2000;
    static constexpr int MAX_REGISTRATIONS = 5;

    enum class Status { passive, active, needsAttention };
    // The hosts that want another form of the content.
    enum class Host { unknown, gnomeShell, other };
    Q_ENUM(Host)

    StatusNotifierItem(QDBusConnection connection, Logger& logger, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // The bus name the item is known by; the connection's unique name if it could own none.
    QString serviceName() const { return serviceName_; }
    bool isWatcherPresent() const { return watcherPresent_; }

    void setLength(qreal points) override;
    bool takesLength() const override { return false; }
    // Only GNOME Shell's host shows it.
    bool showsSymbolicIcon() const override { return host_ == Host::gnomeShell; }
    void setContent(const StatusItemContent& content) override;
    StatusItemForm hostForm() const override;
    int hostCellPixels() const override { return cellPixels(hostProcessName_); }
    // The cell that the host of that process name draws the item in, with its own settings left
    // as they come: GNOME Shell's extension draws its icons at 16 pixels, and so does waybar's
    // tray; the other panels give the item 22.
    static int cellPixels(const QString& processName);
    // Whether the host draws the largest of the pixmaps it is given, shrunk to its cell, rather
    // than the one that suits the cell (waybar, measured): it is given none larger than its cell
    // at the screen's ratio, or it would shrink the 22 pixel layout to 16 pixels instead of
    // drawing the 16 pixel square, whose layout reads at that size.
    static bool drawsLargestPixmap(const QString& processName);
    void setToolTip(const QString& title, const QString& description) override;

    // What the host reads.
    QString statusText() const;
    // Made from the squares at each read: hosts read it once per change, and the squares are
    // kept anyway, where the bytes would be a second copy of them.
    StatusNotifierImageList iconPixmaps() const;
    QString iconName() const { return icon_.iconName; }
    // What the host shows while the item needs attention, in the same forms as the icon; empty
    // while it does not.
    StatusNotifierImageList attentionIconPixmaps() const;
    QString attentionIconName() const { return attention_.iconName; }
    QString iconThemePath() const { return iconThemePath_; }
    QString label() const { return label_; }
    QString labelGuide() const { return labelGuide_; }
    // The host as found from the watcher's owner; unknown until the lookup answers.
    Host host() const { return host_; }
    // The process name of the watcher's owner, as /proc shows it; empty when not known.
    QString hostProcessName() const { return hostProcessName_; }
    static Host hostFromProcessName(const QString& name);
    StatusNotifierToolTip toolTip() const { return toolTip_; }

    // The exported menu, for showing "Open Pellum" where the host needs it.
    DBusMenuExporter& menuExporter() { return *menuExporter_; }
    const DBusMenuExporter& menuExporter() const { return *menuExporter_; }

    // What the host calls; x, y are screen coordinates, (0, 0) when it has none. A point off
    // every screen is taken as the nearest point on one. A host known to send points of its own
    // widget instead (waybar) gives none; where the host gives none, the primary click brings
    // the last point this host gave.
    void activate(int x, int y);
    // Whether the host's points are on the screen (false for waybar's, inside its widget).
    static bool sendsScreenPoints(const QString& processName);
    void secondaryActivate(int x, int y);
    // Shows a menu of our own with the exported menu's entries at the point.
    void showContextMenu(int x, int y);
    // The menu that showContextMenu last showed, for inspection.
    const QMenu* contextMenu() const { return contextMenu_.get(); }

Q_SIGNALS:
    void watcherPresenceChanged(bool present);
    // The watcher lists the item.
    void registered();
    // Relayed to the bus as NewIcon, NewAttentionIcon, NewToolTip and NewStatus.
    void iconChanged();
    void attentionIconChanged();
    void toolTipChanged();
    void statusChanged(const QString& status);
    void labelChanged(const QString& label, const QString& guide);
    // The watcher's owner is known (again); the menu may have to change with it.
    void hostChanged(StatusNotifierItem::Host host);

private Q_SLOTS:
    // The watcher's StatusNotifierItemRegistered and StatusNotifierItemUnregistered.
    void watcherListedItem(const QString& service);
    void watcherDroppedItem(const QString& service);

private:
    void watcherOwnerChanged(const QString& newOwner);
    // Finds which program owns the watcher, then registers with it.
    void identifyHost(const QString& owner);
    void setHost(Host host, const QString& processName);
    // Starts a streak of registrations with the watcher.
    void registerWithWatcher();
    void sendRegistration();
    // Reads the watcher's list; where it lacks the item, registers again if asked to.
    void checkListing(bool registerIfMissing = true);
    void listed();
    void registerAgain();
    // Whether an entry of the watcher's list (a bus name, or a name and a path) is this item.
    bool isThisItem(const QString& entry) const;
    void publish();
    // Follows the content: NeedsAttention while it asks for attention, Active otherwise.
    void setStatus(Status status);

    QDBusConnection connection_;
    Logger& logger_;
    QString serviceName_;
    bool ownsName_ = false;
    bool watcherPresent_ = false;
    // The registrations of the current streak, and whether the watcher lists the item.
    int registrations_ = 0;
    bool listed_ = false;
    bool listingReported_ = false;
    QTimer* listingCheck_ = nullptr;
    QDBusServiceWatcher* serviceWatcher_ = nullptr;
    DBusMenuExporter* menuExporter_ = nullptr;
    std::unique_ptr<QMenu> contextMenu_;

    QString watcherOwner_;
    Host host_ = Host::unknown;
    QString hostProcessName_;
    // The last point on the screen that each host sent with a primary click, by process name.
    QHash<QString, QPoint> lastPoints_;
    std::unique_ptr<SymbolicIconFolder> iconFolder_;

    StatusItemContent content_;
    // An icon as published: the squares it is made of, or none where the host shows a named
    // icon instead.
    struct Forms {
        QList<QImage> squares;
        QString iconName;
        friend bool operator==(const Forms&, const Forms&) = default;
    };
    Forms icon_;
    Forms attention_;
    QString iconThemePath_;
    QString label_;
    QString labelGuide_;
    StatusNotifierToolTip toolTip_;
    Status status_ = Status::active;
};
