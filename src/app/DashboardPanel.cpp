#include "DashboardPanel.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A host tells us about the click that took the focus away shortly after the panel lost it.
constexpr qint64 SAME_CLICK_MS = 400;
// The gap between the status area and the panel.
constexpr int GAP = 4;
} // namespace

DashboardPanel::DashboardPanel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("PellumDashboard"));
    setFixedSize(SIZE);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setContent(new QWidget(this));
}

void DashboardPanel::setContent(QWidget* content) {
    if (content_) {
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    content_->setParent(this);
    layout()->addWidget(content_);
}

QPoint DashboardPanel::placement(QPoint point) const {
    QScreen* screen =
        point.isNull() ? QGuiApplication::primaryScreen() : QGuiApplication::screenAt(point);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), SIZE);
    if (point.isNull()) {
        return area.center() - QPoint(SIZE.width() / 2, SIZE.height() / 2);
    }
    // Under the point when the status area is at the top, above it when it is at the bottom.
    int y = point.y() + GAP;
    if (y + SIZE.height() > area.bottom()) {
        y = point.y() - GAP - SIZE.height();
    }
    const int x = std::clamp(point.x() - SIZE.width() / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - SIZE.width()));
    return {x, std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - SIZE.height()))};
}

void DashboardPanel::open(QPoint point) {
    move(placement(point));
    show();
    raise();
    activateWindow();
}

void DashboardPanel::toggle(QPoint point) {
    if (isVisible()) {
        hide();
        return;
    }
    if (sinceClosedByFocus_.isValid() && sinceClosedByFocus_.elapsed() < SAME_CLICK_MS) {
        sinceClosedByFocus_.invalidate();
        return;
    }
    open(point);
}

void DashboardPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT shownChanged(true);
}

void DashboardPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Q_EMIT shownChanged(false);
}

void DashboardPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A card's popover takes the input while it is open; the panel stays.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
        !QApplication::activePopupWidget()) {
        // A click outside the panel: close, and remember it in case the click was on the item.
        sinceClosedByFocus_.start();
        hide();
    }
}
