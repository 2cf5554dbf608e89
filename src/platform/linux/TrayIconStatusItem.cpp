#include "TrayIconStatusItem.h"

#include "Logger.h"
#include "SquareIconEngine.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>

TrayIconStatusItem::TrayIconStatusItem(Logger& logger, QObject* parent)
    : StatusItem(parent)
    , logger_(logger)
    , cellCheck_(new QTimer(this)) {
    cellCheck_->setInterval(CELL_CHECK_MS);
    connect(cellCheck_, &QTimer::timeout, this, [this] {
        // Qt has a geometry of its own for the window before the tray's reaches it, so the
        // checks run their course rather than stop at the first that finds one.
        if (++cellChecks_ >= MAX_CELL_CHECKS || !shown_) {
            cellCheck_->stop();
        }
        checkCell();
    });
}

TrayIconStatusItem::~TrayIconStatusItem() = default;

void TrayIconStatusItem::createTrayIcon() {
    trayIcon_ = std::make_unique<QSystemTrayIcon>();
    trayIcon_->setIcon(icon());
    trayIcon_->setToolTip(toolTipText());
    connect(trayIcon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The pointer is where the click was.
                const QPoint point = QCursor::pos();
                if (reason == QSystemTrayIcon::Trigger) {
                    Q_EMIT activated(point, iconGeometry(trayIcon_->geometry(), point));
                } else if (reason == QSystemTrayIcon::MiddleClick) {
                    Q_EMIT secondaryActivated(point);
                } else if (reason == QSystemTrayIcon::Context) {
                    showMenu(point);
                    Q_EMIT contextMenuRequested(point);
                }
            });
}

void TrayIconStatusItem::showMenu(QPoint point) {
    // Made at the first right click rather than handed to the tray icon up front: a menu is a
    // widget, and making one loads the widget style, its palette and fonts, half a megabyte
    // that a status item otherwise never needs.
    if (!menu_) {
        menu_ = createQuitMenu();
    }
    menu_->popup(point);
}

std::optional<QRect> TrayIconStatusItem::iconGeometry(const QRect& geometry, QPoint pointer) {
    // Where no window manager tells Qt where the tray is, the icon's geometry is only relative to
    // the tray; a geometry that is not under the pointer that just clicked the icon is such a one.
    constexpr int SLACK = 2;
    if (!geometry.isValid() || geometry.isEmpty() ||
        !geometry.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(pointer)) {
        return std::nullopt;
    }
    return geometry;
}

void TrayIconStatusItem::setShown(bool shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (shown && !trayIcon_) {
        createTrayIcon();
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            logger_.error("No status notifier watcher and no system tray: the status item shows "
                          "when one appears");
        }
    }
    showWhenReady();
}

void TrayIconStatusItem::showWhenReady() {
    if (!trayIcon_) {
        return;
    }
    // A tray icon without a picture would be an empty slot in the tray.
    const bool visible = shown_ && !squares_.isEmpty();
    if (visible && !trayIcon_->isVisible()) {
        // The tray docks the icon a moment later; its cell is looked at for a while.
        cellChecks_ = 0;
        cellCheck_->start();
    }
    trayIcon_->setVisible(visible);
}

void TrayIconStatusItem::checkCell() {
    const int cell = hostCellPixels();
    if (cell != cellPixels_) {
        cellPixels_ = cell;
        Q_EMIT hostFormChanged();
    }
}

QIcon TrayIconStatusItem::icon() const {
    return QIcon(new SquareIconEngine(squares_));
}

int TrayIconStatusItem::hostCellPixels() const {
    const QRect geometry = trayIcon_ ? trayIcon_->geometry() : QRect();
    if (!geometry.isValid() || geometry.isEmpty()) {
        return DEFAULT_CELL_PIXELS;
    }
    // The icon draws the square by the window's shorter side.
    return std::min(geometry.width(), geometry.height());
}

void TrayIconStatusItem::setContent(const StatusItemContent& content) {
    // An XEmbed tray knows no attention state: the warning's pictures take the icon's place.
    squares_ = content.needsAttention && !content.attentionSquares.isEmpty()
                   ? content.attentionSquares
                   : content.squares;
    if (trayIcon_) {
        trayIcon_->setIcon(icon());
    }
    showWhenReady();
    // The tray may size the icon's window again later, and Qt does not say so: a new picture is
    // a moment to look (asking the X server where the window is, once per picture).
    if (shown_ && trayIcon_) {
        checkCell();
    }
}

QString TrayIconStatusItem::toolTipText() const {
    if (description_.isEmpty()) {
        return title_;
    }
    return title_.isEmpty() ? description_ : title_ + QLatin1Char('\n') + description_;
}

void TrayIconStatusItem::setToolTip(const QString& title, const QString& description) {
    title_ = title;
    description_ = description;
    if (trayIcon_) {
        trayIcon_->setToolTip(toolTipText());
    }
}
