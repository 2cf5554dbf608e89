#include "DashboardPanel.h"

#include "DesktopCompositor.h"
#include "OutsideClickCatcher.h"
#include "PanelPlacement.h"
#include "TaskbarHint.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A host tells us about the click that took the focus away shortly after the panel lost it.
constexpr qint64 SAME_CLICK_MS = 400;
} // namespace

namespace {
Qt::WindowFlags flagsFor(DashboardPanel::Form form) {
    switch (form) {
    case DashboardPanel::Form::unmanaged:
        // A popup: the window manager never sees it, the pointer and keyboard come to it while
        // it is open, and a click anywhere else closes it.
        return Qt::Popup | Qt::FramelessWindowHint;
    case DashboardPanel::Form::tool:
        break;
    }
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}
} // namespace

DashboardPanel::DashboardPanel(Form form, DesktopCompositor* compositor,
                               OutsideClicks outsideClicks, QWidget* parent)
    : QWidget(parent, flagsFor(form))
    , form_(form)
    , compositor_(compositor) {
    setObjectName(QStringLiteral("PellumDashboard"));
    // What a task bar or window list shows, should one show it.
    setWindowTitle(QStringLiteral("Pellum"));
    setFixedSize(SIZE);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setContent(new QWidget(this));
    if (outsideClicks == OutsideClicks::caught) {
        catcher_ = std::make_unique<OutsideClickCatcher>();
        // A popup hears the click through its grab; a managed panel through the catcher.
        connect(catcher_.get(), &OutsideClickCatcher::clicked, this, [this] {
            sinceClosedByFocus_.start();
            hide();
        });
    }
}

DashboardPanel::~DashboardPanel() = default;

void DashboardPanel::setContent(QWidget* content) {
    if (content_) {
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    content_->setParent(this);
    layout()->addWidget(content_);
}

QPoint DashboardPanel::placement(QPoint point, std::optional<QRect> itemGeometry) const {
    // What the compositor says is free beats what the toolkit knows: an X11 client of sway
    // sees whole screens, bars included.
    const auto screenFor = [this](const QScreen* screen) {
        const QRect geometry = screen->geometry();
        const std::optional<QRect> area =
            compositor_ ? compositor_->workArea(geometry) : std::nullopt;
        return PanelPlacement::Screen{geometry, area.value_or(screen->availableGeometry())};
    };
    QList<PanelPlacement::Screen> screens;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        screens.append(screenFor(primary));
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            screens.append(screenFor(screen));
        }
    }
    return PanelPlacement(screens, SIZE).place(point, itemGeometry);
}

void DashboardPanel::open(QPoint point, std::optional<QRect> itemGeometry) {
    const QPoint where = placement(point, itemGeometry);
    move(where);
    if (catcher_ && form_ == Form::unmanaged) {
        // Mapped first, so that the popup stands above it.
        catcher_->showAround(*this);
    }
    show();
    raise();
    activateWindow();
    if (form_ == Form::tool && windowHandle()) {
        keepOutOfTaskbar(*windowHandle());
    }
    if (catcher_ && form_ == Form::tool) {
        // Above the managed panel, which it leaves a hole for.
        catcher_->showAround(*this);
    }
    if (compositor_ && compositor_->movesWindows() && form_ == Form::tool) {
        compositor_->moveWindow(windowTitle(), where);
    }
}

void DashboardPanel::toggle(QPoint point, std::optional<QRect> itemGeometry) {
    if (isVisible()) {
        hide();
        return;
    }
    if (closedByAClickJustNow()) {
        sinceClosedByFocus_.invalidate();
        return;
    }
    open(point, itemGeometry);
}

bool DashboardPanel::closedByAClickJustNow() const {
    return sinceClosedByFocus_.isValid() && sinceClosedByFocus_.elapsed() < SAME_CLICK_MS;
}

void DashboardPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
    Q_EMIT shownChanged(true);
}

void DashboardPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (catcher_) {
        catcher_->hide();
    }
    qApp->removeEventFilter(this);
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

void DashboardPanel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A click outside one of our popovers closes it; when the click is outside the panel too, it
// closes the panel as well, as a click outside the panel alone would.
bool DashboardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const auto* popup = static_cast<QWidget*>(watched);
        bool ours = false;
        for (const QWidget* parent = popup->parentWidget(); parent && !ours;
             parent = parent->parentWidget()) {
            ours = parent == this;
        }
        const auto* press = static_cast<QMouseEvent*>(event);
        if (ours && popup->windowType() == Qt::Popup &&
            !popup->rect().contains(press->position().toPoint()) &&
            !frameGeometry().contains(press->globalPosition().toPoint())) {
            sinceClosedByFocus_.start();
            QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}
