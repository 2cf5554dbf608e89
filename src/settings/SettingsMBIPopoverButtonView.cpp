#include "SettingsMBIPopoverButtonView.h"

#include "MoreInfoPopover.h"
#include "MouseInsideModifier.h"
#include "NamedColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The popover's content: the view with room around it, on the popover's own colour.
QWidget* framed(QWidget* view) {
    auto* frame = new QWidget;
    auto* stack = new QVBoxLayout(frame);
    const int margin = SettingsMBIPopoverButtonView::POPOVER_MARGIN;
    stack->setContentsMargins(margin, margin, margin, margin);
    stack->setSizeConstraint(QLayout::SetFixedSize);
    stack->addWidget(view);
    frame->adjustSize();
    return frame;
}

} // namespace

SettingsMBIPopoverButtonView::SettingsMBIPopoverButtonView(IconSource icon, ViewSource showView,
                                                           QWidget* parent)
    : QAbstractButton(parent)
    , icon_(std::move(icon))
    , showView_(std::move(showView)) {
    setFixedSize(SIZE);
    setFocusPolicy(Qt::StrongFocus);
    // A click on the button while its popover is open both closes the popover and inverts the
    // flag; only a closing that no click accompanies turns the cross back here.
    dismissCheck_.setSingleShot(true);
    dismissCheck_.setInterval(DISMISS_CHECK_MS);
    connect(&dismissCheck_, &QTimer::timeout, this, [this] {
        if (!justTapped_) {
            setIsShown(false);
        }
    });
    refreshIcon();
    new MouseInsideModifier(*this, [this](bool inside) { setOnHovering(inside); });
    connect(this, &QAbstractButton::clicked, this, &SettingsMBIPopoverButtonView::tap);
}

void SettingsMBIPopoverButtonView::refreshIcon() {
    iconDrawable_ = icon_();
    update();
}

QString SettingsMBIPopoverButtonView::symbolName() const {
    return isShown_ ? QStringLiteral("xmark") : QStringLiteral("chevron.down");
}

QPoint SettingsMBIPopoverButtonView::popoverAnchor() const {
    return mapToGlobal(QPoint(width() / 2, height()));
}

void SettingsMBIPopoverButtonView::setOnHovering(bool hovering) {
    if (hovering == onHovering_) {
        return;
    }
    onHovering_ = hovering;
    symbol_.bounce();
    update();
}

void SettingsMBIPopoverButtonView::tap() {
    justTapped_ = true;
    setIsShown(!isShown_);
    setShowPopover(isShown_);
}

void SettingsMBIPopoverButtonView::setIsShown(bool shown) {
    if (shown == isShown_) {
        return;
    }
    isShown_ = shown;
    symbol_.replace();
    update();
    Q_EMIT popoverStateChanged();
}

void SettingsMBIPopoverButtonView::setShowPopover(bool show) {
    if (show == showPopover_) {
        return;
    }
    showPopover_ = show;
    if (showPopover_) {
        // A check left from an earlier closing would turn the cross of this opening back.
        dismissCheck_.stop();
        openPopover();
        justTapped_ = false;
    } else {
        if (popover_ != nullptr) {
            // Hiding reports the dismissal again; the flag is already down, so it changes nothing.
            popover_->hide();
            popover_->deleteLater();
        }
        dismissCheck_.start();
    }
    Q_EMIT popoverStateChanged();
}

void SettingsMBIPopoverButtonView::openPopover() {
    QWidget* view = showView_();
    shownView_ = view;
    popover_ = new MoreInfoPopover(framed(view), this);
    // A screen reader names the popup after the button that opened it.
    popover_->setAccessibleName(accessibleName());
    QPalette colours = popover_->palette();
    colours.setColor(QPalette::Window, NamedColors::color(u"settingsPopBckg1"));
    popover_->setPalette(colours);
    connect(popover_, &MoreInfoPopover::dismissed, this, [this] { setShowPopover(false); });
    makeRoomBelow(popover_->height());
    popover_->showAt(popoverAnchor());
    keepOnScreen(*popover_);
    // The keyboard starts on the icon that is selected now.
    view->setFocus(Qt::PopupFocusReason);
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
        if (button->isChecked()) {
            button->setFocus(Qt::PopupFocusReason);
            break;
        }
    }
}

QRect SettingsMBIPopoverButtonView::screenArea() const {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return {};
    }
    const int margin = MoreInfoPopover::SCREEN_MARGIN;
    return shown->availableGeometry().adjusted(margin, margin, -margin, -margin);
}

void SettingsMBIPopoverButtonView::makeRoomBelow(int height) {
    const QRect area = screenArea();
    const int overflow = popoverAnchor().y() + height - (area.bottom() + 1);
    if (area.isEmpty() || overflow <= 0) {
        return;
    }
    // A picker is taller than most of the window: the page scrolls the button up, but never out
    // of sight, so that the picker opens below it in full.
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* scrolling = qobject_cast<QScrollArea*>(up)) {
            QScrollBar* bar = scrolling->verticalScrollBar();
            const int above = mapTo(scrolling->viewport(), QPoint(0, 0)).y();
            const int step =
                std::min({overflow, bar->maximum() - bar->value(), std::max(0, above)});
            bar->setValue(bar->value() + step);
            return;
        }
    }
}

void SettingsMBIPopoverButtonView::keepOnScreen(QWidget& popover) const {
    // Where scrolling was not enough (a window near the bottom of the screen), the popover moves
    // up over its button rather than leave icons out of reach.
    const QRect area = screenArea();
    if (!area.isEmpty() && popover.geometry().bottom() > area.bottom()) {
        popover.move(popover.x(), std::max(area.top(), area.bottom() + 1 - popover.height()));
    }
}

void SettingsMBIPopoverButtonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    QPainterPath plate;
    plate.addRoundedRect(bounds, CORNER_RADIUS, CORNER_RADIUS);
    painter.save();
    painter.setOpacity(plateOpacity());
    painter.fillPath(plate, NamedColors::color(u"settingsPopoverIcon"));
    painter.restore();
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawRoundedRect(bounds.adjusted(0.75, 0.75, -0.75, -0.75), CORNER_RADIUS,
                                CORNER_RADIUS);
    }

    // The row of icon and symbol, centred in the plate.
    const QSizeF iconSize = iconDrawable_->size();
    const double rowWidth = iconSize.width() + SPACING + SYMBOL_WIDTH;
    const double left = (width() - rowWidth) / 2;
    const QColor text = palette().color(QPalette::WindowText);
    iconDrawable_->draw(painter, QPointF(left, (height() - iconSize.height()) / 2),
                        DrawContext{text});

    const double centreX = left + iconSize.width() + SPACING + SYMBOL_WIDTH / 2;
    symbol_.draw(painter, symbolName(), QPointF(centreX, height() / 2.0), SYMBOL_WIDTH, text,
                 SYMBOL_OPACITY);
}
