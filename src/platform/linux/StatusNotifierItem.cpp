#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"
#include "Logger.h"
#include "StatusNotifierItemAdaptor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <atomic>

namespace {
std::atomic_int itemCounter{0};

// The content centred in a transparent box of length × thickness points at `scale` pixels per
// point; a length of 0 keeps the content's own width.
QImage boxed(const QImage& content, qreal length, qreal thickness, int scale) {
    if (content.isNull()) {
        return {};
    }
    QImage source = content;
    source.setDevicePixelRatio(1);
    const int width = length > 0 ? qCeil(length * scale) : source.width();
    const int height = qCeil(thickness * scale);
    QImage box(width, height, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.drawImage((width - source.width()) / 2, (height - source.height()) / 2, source);
    return box;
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
    , menuExporter_(new DBusMenuExporter(quitTitle(), this)) {
    registerStatusNotifierTypes();
    connect(menuExporter_, &DBusMenuExporter::quitRequested, this, &StatusItem::quitRequested);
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

    serviceWatcher_ = new QDBusServiceWatcher(QLatin1String(WATCHER_SERVICE), connection_,
                                              QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(serviceWatcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    if (connection_.interface()->isServiceRegistered(QLatin1String(WATCHER_SERVICE))) {
        watcherPresent_ = true;
        registerWithWatcher();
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
        // A new watcher knows nothing of us, whether it replaced an old one or came first.
        registerWithWatcher();
    }
    if (present != watcherPresent_) {
        watcherPresent_ = present;
        Q_EMIT watcherPresenceChanged(present);
    }
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(WATCHER_SERVICE), QLatin1String(WATCHER_PATH), QLatin1String(WATCHER_SERVICE),
        QStringLiteral("RegisterStatusNotifierItem"));
    call << serviceName_;
    auto* pending = new QDBusPendingCallWatcher(connection_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            logger_.error("Unable to register the status item: %s",
                          qUtf8Printable(reply.error().message()));
            return;
        }
        logger_.info("Status item registered as %s", qUtf8Printable(serviceName_));
        Q_EMIT registered();
    });
}

void StatusNotifierItem::setLength(qreal points) {
    if (points == length_) {
        return;
    }
    length_ = points;
    updatePixmaps();
}

void StatusNotifierItem::setImages(const StatusItemImages& images) {
    // The app hands over the same content on most ticks; comparing is cheaper than boxing.
    if (images.content == images_.content && images.content2x == images_.content2x) {
        return;
    }
    images_ = images;
    updatePixmaps();
}

void StatusNotifierItem::updatePixmaps() {
    StatusNotifierImageList pixmaps;
    for (const auto& [image, scale] : {std::pair{images_.content, 1}, {images_.content2x, 2}}) {
        if (const QImage box = boxed(image, length_, thickness(), scale); !box.isNull()) {
            pixmaps.append(StatusNotifierImage::fromImage(box));
        }
    }
    if (pixmaps == pixmaps_) {
        return;
    }
    pixmaps_ = pixmaps;
    Q_EMIT iconChanged();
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

void StatusNotifierItem::activate(int x, int y) {
    Q_EMIT activated(clickPoint(x, y));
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
