#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"
#include "Logger.h"
#include "StatusNotifierItemAdaptor.h"
#include "SymbolicIconFolder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic_int itemCounter{0};

const QByteArray BLANK_SYMBOLIC_ICON = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
    "width=\"16\" height=\"16\" viewBox=\"0 0 16 16\"/>\n");

// The name a process gave itself, as the kernel keeps it (at most 15 characters).
QString processName(uint pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(comm.read(64)).trimmed();
}

// The squares no larger than the side, or the smallest where none is that small.
QList<QImage> squaresUpTo(const QList<QImage>& squares, int side) {
    QList<QImage> kept;
    const QImage* smallest = nullptr;
    for (const QImage& square : squares) {
        if (square.width() <= side) {
            kept.append(square);
        }
        if (smallest == nullptr || square.width() < smallest->width()) {
            smallest = &square;
        }
    }
    if (kept.isEmpty() && smallest != nullptr) {
        kept.append(*smallest);
    }
    return kept;
}

// Hosts send the click's screen coordinates, (0, 0) when they have none, but any peer may send
// ±INT_MAX: a point off every screen is pulled onto the nearest edge of the desktop, so that the
// placement of what the click opens stays within the screens and its arithmetic in range.
QPoint clickPoint(int x, int y) {
    if (x == 0 && y == 0) {
        return {};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    if (desktop.isEmpty()) {
        return {};
    }
    return {std::clamp(x, desktop.left(), desktop.right()),
            std::clamp(y, desktop.top(), desktop.bottom())};
}
} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection connection, Logger& logger, QObject* parent)
    : StatusItem(parent)
    , connection_(std::move(connection))
    , logger_(logger)
    , listingCheck_(new QTimer(this))
    , menuExporter_(new DBusMenuExporter(quitTitle(), this))
    , iconFolder_(std::make_unique<SymbolicIconFolder>(logger)) {
    registerStatusNotifierTypes();
    listingCheck_->setSingleShot(true);
    listingCheck_->setInterval(LISTING_CHECK_MS);
    connect(listingCheck_, &QTimer::timeout, this, [this] { checkListing(); });
    connect(menuExporter_, &DBusMenuExporter::quitRequested, this, &StatusItem::quitRequested);
    // GNOME Shell opens the menu on a plain click and activates the item only on a double click,
    // so there the menu itself offers the way to the dashboard. The host is known before the
    // item registers, so the first layout a host reads is already the right one.
    connect(this, &StatusNotifierItem::hostChanged, menuExporter_,
            [this](Host host) { menuExporter_->setOpenEntryShown(host == Host::gnomeShell); });
    // The menu entry says nothing of where the item is (and an X11 client on a Wayland session
    // does not know where the pointer is): the host's last point, if any, places the dashboard.
    connect(menuExporter_, &DBusMenuExporter::openRequested, this, [this] { activate(0, 0); });
    toolTip_.title = QStringLiteral("Pellum");
    if (!connection_.isConnected()) {
        logger_.error("No session bus for the status item: %s",
                      qUtf8Printable(connection_.lastError().message()));
        return;
    }

    const QString wanted = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(++itemCounter);
    ownsName_ = connection_.registerService(wanted);
    serviceName_ = ownsName_ ? wanted : connection_.baseService();

    new StatusNotifierItemAdaptor(this);
    if (!connection_.registerObject(QLatin1String(ITEM_PATH), this)) {
        logger_.error("Unable to export the status item at %s", ITEM_PATH);
    }
    if (!menuExporter_->exportOn(connection_, QLatin1String(MENU_PATH))) {
        logger_.error("Unable to export the status item's menu at %s", MENU_PATH);
    }

    connection_.connect(
        QLatin1String(WATCHER_SERVICE), QLatin1String(WATCHER_PATH), QLatin1String(WATCHER_SERVICE),
        QStringLiteral("StatusNotifierItemRegistered"), this, SLOT(watcherListedItem(QString)));
    connection_.connect(
        QLatin1String(WATCHER_SERVICE), QLatin1String(WATCHER_PATH), QLatin1String(WATCHER_SERVICE),
        QStringLiteral("StatusNotifierItemUnregistered"), this, SLOT(watcherDroppedItem(QString)));
    serviceWatcher_ = new QDBusServiceWatcher(QLatin1String(WATCHER_SERVICE), connection_,
                                              QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(serviceWatcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    const QString owner =
        connection_.interface()->serviceOwner(QLatin1String(WATCHER_SERVICE)).value();
    if (!owner.isEmpty()) {
        watcherPresent_ = true;
        identifyHost(owner);
    }
}

StatusNotifierItem::~StatusNotifierItem() {
    if (!connection_.isConnected()) {
        return;
    }
    connection_.unregisterObject(QLatin1String(MENU_PATH));
    connection_.unregisterObject(QLatin1String(ITEM_PATH));
    if (ownsName_) {
        connection_.unregisterService(serviceName_);
    }
}

void StatusNotifierItem::watcherOwnerChanged(const QString& newOwner) {
    const bool present = !newOwner.isEmpty();
    if (present) {
        // A new watcher knows nothing of us, whether it replaced an old one or came first, and
        // may belong to another host.
        identifyHost(newOwner);
    } else {
        watcherOwner_.clear();
        listingCheck_->stop();
    }
    if (present != watcherPresent_) {
        watcherPresent_ = present;
        Q_EMIT watcherPresenceChanged(present);
    }
}

void StatusNotifierItem::identifyHost(const QString& owner) {
    watcherOwner_ = owner;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    call << owner;
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, owner](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                w->deleteLater();
                if (owner != watcherOwner_) {
                    return; // a newer owner is being looked up
                }
                // A host we cannot name gets the form that every host can show.
                const QString name = reply.isError() ? QString() : processName(reply.value());
                if (reply.isError()) {
                    logger_.error("Unable to find the status notifier host's process: %s",
                                  qUtf8Printable(reply.error().message()));
                }
                setHost(hostFromProcessName(name), name);
                registerWithWatcher();
            });
}

StatusNotifierItem::Host StatusNotifierItem::hostFromProcessName(const QString& name) {
    return name == QLatin1String("gnome-shell") ? Host::gnomeShell : Host::other;
}

StatusItemForm StatusNotifierItem::hostForm() const {
    return host_ == Host::gnomeShell ? StatusItemForm::symbolicIconWithLabel
                                     : StatusItemForm::square;
}

bool StatusNotifierItem::drawsLargestPixmap(const QString& processName) {
    return processName == QLatin1String("waybar");
}

int StatusNotifierItem::cellPixels(const QString& processName) {
    if (processName == QLatin1String("gnome-shell") || processName == QLatin1String("waybar")) {
        return 16;
    }
    return DEFAULT_CELL_PIXELS;
}

void StatusNotifierItem::setHost(Host host, const QString& processName) {
    const StatusItemForm form = hostForm();
    const int cell = hostCellPixels();
    hostProcessName_ = processName;
    logger_.info("Status notifier host: %s",
                 processName.isEmpty() ? "unknown" : qUtf8Printable(processName));
    const bool changed = host != host_;
    const bool showedSymbolicIcon = showsSymbolicIcon();
    host_ = host;
    if (showsSymbolicIcon() != showedSymbolicIcon) {
        // The content comes again (with its symbolic icon or without) before it is published.
        Q_EMIT formsChanged();
    }
    publish();
    if (changed) {
        Q_EMIT hostChanged(host_);
    }
    if (hostForm() != form || hostCellPixels() != cell) {
        Q_EMIT hostFormChanged();
    }
}

void StatusNotifierItem::registerWithWatcher() {
    registrations_ = 0;
    listed_ = false;
    listingReported_ = false;
    sendRegistration();
}

void StatusNotifierItem::sendRegistration() {
    ++registrations_;
    listingCheck_->stop();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(WATCHER_SERVICE), QLatin1String(WATCHER_PATH), QLatin1String(WATCHER_SERVICE),
        QStringLiteral("RegisterStatusNotifierItem"));
    // GNOME Shell's extension, given a bus name, also watches that name, and on a start after
    // an earlier Pellum's it often drops the item a second later ("Argument two may not be
    // null"); by its object path, as the application indicator libraries register, it keeps
    // it. The other hosts take the name, the protocol's first form.
    call << (host_ == Host::gnomeShell ? QLatin1String(ITEM_PATH) : serviceName_);
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<> reply = *w;
        w->deleteLater();
        // One line for the streak's first registration; how the streak ended says the rest.
        if (registrations_ == 1) {
            if (reply.isError()) {
                logger_.error("Unable to register the status item: %s",
                              qUtf8Printable(reply.error().message()));
            } else {
                logger_.info("Status item registered as %s", qUtf8Printable(serviceName_));
            }
        }
        if (!listed_ && watcherPresent_) {
            listingCheck_->start();
        }
    });
}

bool StatusNotifierItem::isThisItem(const QString& entry) const {
    // "name/path" as most watchers list an item, "name@path" as GNOME Shell's extension lists
    // one that registered by its path; neither character occurs in a bus name.
    const auto end =
        std::find_if(entry.cbegin(), entry.cend(), [](QChar c) { return c == u'/' || c == u'@'; });
    const QString name = QStringView(entry.cbegin(), end).toString();
    return !name.isEmpty() && (name == serviceName_ || name == connection_.baseService());
}

void StatusNotifierItem::watcherListedItem(const QString& service) {
    // GNOME Shell's extension announces an item that it then fails to reach and drops: only the
    // list tells. A list without the item yet leaves the decision to the check after the delay.
    if (!listed_ && registrations_ > 0 && isThisItem(service)) {
        checkListing(false);
    }
}

void StatusNotifierItem::watcherDroppedItem(const QString& service) {
    // Dropped by a watcher that listed it (not for a name that we gave up): the check after the
    // delay registers again, within the streak's bound. GNOME Shell's extension drops an item a
    // second after it listed it when it could not read it, and fails again at once.
    if (listed_ && watcherPresent_ && isThisItem(service)) {
        listed_ = false;
        listingCheck_->start();
    }
}

void StatusNotifierItem::checkListing(bool registerIfMissing) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(WATCHER_SERVICE), QLatin1String(WATCHER_PATH),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QLatin1String(WATCHER_SERVICE) << QStringLiteral("RegisteredStatusNotifierItems");
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, registerIfMissing](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QDBusVariant> reply = *w;
                w->deleteLater();
                if (listed_) {
                    return;
                }
                const QStringList entries =
                    reply.isError() ? QStringList() : reply.value().variant().toStringList();
                if (std::any_of(entries.begin(), entries.end(),
                                [this](const QString& entry) { return isThisItem(entry); })) {
                    listed();
                } else if (registerIfMissing) {
                    registerAgain();
                }
            });
}

void StatusNotifierItem::listed() {
    listed_ = true;
    listingCheck_->stop();
    // Once per streak, also when a watcher that dropped the item lists it again.
    if (registrations_ > 1 && !listingReported_) {
        listingReported_ = true;
        logger_.info("The status notifier watcher lists the status item after %d registrations",
                     registrations_);
    }
    Q_EMIT registered();
}

void StatusNotifierItem::registerAgain() {
    if (!watcherPresent_) {
        return;
    }
    if (registrations_ >= MAX_REGISTRATIONS) {
        logger_.error("The status notifier watcher did not list the status item after %d "
                      "registrations",
                      registrations_);
        return;
    }
    // A watcher that failed with one name may have kept something of it: a fresh name is a new
    // item to it. The old name goes once the new one is ours, which tells the watcher to forget
    // it.
    if (ownsName_) {
        const QString fresh = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(++itemCounter);
        if (connection_.registerService(fresh)) {
            connection_.unregisterService(serviceName_);
            serviceName_ = fresh;
        }
    }
    sendRegistration();
}

void StatusNotifierItem::setLength(qreal) {
    // Hosts fit every item into a cell of their own; the content's width is not ours to set.
}

void StatusNotifierItem::setContent(const StatusItemContent& content) {
    // The app hands over the same content on most ticks; comparing is cheaper than publishing.
    if (content == content_) {
        return;
    }
    content_ = content;
    publish();
}

namespace {
StatusNotifierImageList pixmapsOf(const QList<QImage>& squares) {
    StatusNotifierImageList pixmaps;
    for (const QImage& square : squares) {
        pixmaps.append(StatusNotifierImage::fromImage(square));
    }
    return pixmaps;
}
} // namespace

StatusNotifierImageList StatusNotifierItem::iconPixmaps() const {
    return pixmapsOf(icon_.squares);
}

StatusNotifierImageList StatusNotifierItem::attentionIconPixmaps() const {
    return pixmapsOf(attention_.squares);
}

void StatusNotifierItem::publish() {
    Forms icon;
    Forms attention;
    QString label;
    QString guide;
    if (host_ == Host::gnomeShell) {
        // The shell recolours a symbolic icon to its bar and draws the label in the bar's font.
        // Without the icon element the label stands alone: the shell puts its "loading" dots
        // where an item has no icon, so it gets one with nothing in it.
        icon.iconName = iconFolder_->show(content_.symbolicIcon.isEmpty() ? BLANK_SYMBOLIC_ICON
                                                                          : content_.symbolicIcon);
        if (content_.needsAttention && !icon.iconName.isEmpty()) {
            attention.iconName = iconFolder_->show(content_.attentionSymbolicIcon.isEmpty()
                                                       ? BLANK_SYMBOLIC_ICON
                                                       : content_.attentionSymbolicIcon,
                                                   SymbolicIconFolder::Slot::attention);
        } else {
            iconFolder_->clear(SymbolicIconFolder::Slot::attention);
        }
        label = content_.label;
        guide = content_.labelGuide;
    }
    if (host_ != Host::gnomeShell || icon.iconName.isEmpty()) {
        // Where no icon could be written, the shell gets the squares too (it shrinks them, but
        // an item without an icon is shown as "loading").
        icon.squares = content_.squares;
    }
    if (content_.needsAttention && (host_ != Host::gnomeShell || attention.iconName.isEmpty())) {
        attention.squares = content_.attentionSquares;
    }
    if (drawsLargestPixmap(hostProcessName_)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
        const int side = int(std::lround(hostCellPixels() * ratio));
        icon.squares = squaresUpTo(icon.squares, side);
        attention.squares = squaresUpTo(attention.squares, side);
    }
    const QString themePath =
        icon.iconName.isEmpty() && attention.iconName.isEmpty() ? QString() : iconFolder_->path();
    if (icon != icon_ || themePath != iconThemePath_) {
        icon_ = icon;
        iconThemePath_ = themePath;
        Q_EMIT iconChanged();
    }
    // The attention icon is in place before the host hears of the status that shows it.
    if (attention != attention_) {
        attention_ = attention;
        Q_EMIT attentionIconChanged();
    }
    setStatus(content_.needsAttention ? Status::needsAttention : Status::active);
    if (label != label_ || guide != labelGuide_) {
        label_ = label;
        labelGuide_ = guide;
        Q_EMIT labelChanged(label_, labelGuide_);
    }
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& description) {
    if (title == toolTip_.title && description == toolTip_.description) {
        return;
    }
    toolTip_.title = title;
    toolTip_.description = description;
    Q_EMIT toolTipChanged();
}

void StatusNotifierItem::setStatus(Status status) {
    if (status == status_) {
        return;
    }
    status_ = status;
    Q_EMIT statusChanged(statusText());
}

QString StatusNotifierItem::statusText() const {
    switch (status_) {
    case Status::passive:
        return QStringLiteral("Passive");
    case Status::active:
        return QStringLiteral("Active");
    case Status::needsAttention:
        return QStringLiteral("NeedsAttention");
    }
    return QStringLiteral("Active");
}

bool StatusNotifierItem::sendsScreenPoints(const QString& processName) {
    return processName != QLatin1String("waybar");
}

void StatusNotifierItem::activate(int x, int y) {
    QPoint point = sendsScreenPoints(hostProcessName_) ? clickPoint(x, y) : QPoint();
    if (point.isNull()) {
        point = lastPoints_.value(hostProcessName_);
    } else {
        lastPoints_.insert(hostProcessName_, point);
    }
    Q_EMIT activated(point);
}

void StatusNotifierItem::secondaryActivate(int x, int y) {
    Q_EMIT secondaryActivated(clickPoint(x, y));
}

void StatusNotifierItem::showContextMenu(int x, int y) {
    const QPoint point = clickPoint(x, y);
    Q_EMIT contextMenuRequested(point);
    // Made anew each time, so that it has the exported menu's entries of the moment.
    contextMenu_ = menuExporter_->createMenu();
    contextMenu_->popup(point.isNull() ? QCursor::pos() : point);
}
