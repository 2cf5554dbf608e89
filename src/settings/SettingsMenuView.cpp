/*
 * Builds the menu column and keeps three things in step: the selected page in AppStatus, the
 * highlights in items_, and the quit question. The callback given to items_ writes the chosen page
 * to AppStatus, and appear() carries the page back to the highlights. Quit has an action of its
 * own that opens the question instead. Opening and closing the question both go through
 * setQuitPopoverShown(), which keeps the flag and the popover in agreement.
 */
#include "SettingsMenuView.h"

#include "AppStatus.h"
#include "MenuEntryAccessible.h"
#include "MoreInfoPopover.h"
#include "NamedColors.h"
#include "ProminentButton.h"
#include "QuitPopoverView.h"
#include "SettingsSeparator.h"
#include "SystemColors.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// Returns a function rather than a colour, so that the entry looks the colour up each time it asks
// and does not keep the one from construction.
SettingsMenuItemView::ColorSource systemColor(SystemColor color) {
    return [color] {
        return SystemColors::color(color);
    };
}

} // namespace

SettingsMenuView::SettingsMenuView(AppStatus& status, QWidget* parent)
    : QWidget(parent)
    , status_(status)
    , items_([this](SettingsMenuButton button) { status_.setSettingsItemSelected(button); }) {
    MenuEntryAccessible::install(SettingsMenuItemView::staticMetaObject.className());
    setFixedSize(SIZE);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    stack->setSpacing(SPACING);

    // Puts the entry in the layout and registers it under its button in one step, as item() and
    // state() look entries up in items_. The order of the calls is the order from top to bottom.
    const auto add = [this, stack](SettingsMenuItemView* item) {
        stack->addWidget(item);
        items_.add(item->button(), *item);
    };
    add(new SettingsMenuItemView(SettingsMenuButton::general, QStringLiteral("gearshape.fill"),
                                 systemColor(SystemColor::orange), tr("General")));
    add(new SettingsMenuItemView(SettingsMenuButton::battery,
                                 QStringLiteral("battery.100percent.bolt"),
                                 systemColor(SystemColor::green), tr("Battery")));
    add(new SettingsMenuItemView(SettingsMenuButton::icon, QStringLiteral("battery.75"),
                                 systemColor(SystemColor::blue), tr("Menu bar icon")));
    add(new SettingsMenuItemView(
        SettingsMenuButton::support, QStringLiteral("questionmark.circle.fill"),
        [] { return NamedColors::color(u"greenIcon"); }, tr("Support")));
    add(new SettingsMenuItemView(SettingsMenuButton::about, QStringLiteral("info.circle.fill"),
                                 systemColor(SystemColor::brown), tr("About")));
    stack->addWidget(new SettingsSeparator(Qt::Horizontal, this));
    add(new SettingsMenuItemView(SettingsMenuButton::quit, QStringLiteral("xmark.circle"),
                                 systemColor(SystemColor::red), tr("Quit Pellum"),
                                 [this] { setQuitPopoverShown(true); }));
    stack->addStretch(1);

    quitView_ = new QuitPopoverView;
    quitPopover_ = new MoreInfoPopover(quitView_, this);
    quitPopover_->setAccessibleName(tr("Do you want quit Pellum?"));
    // Has to follow the add() for Quit, since the result of item() is dereferenced here.
    MenuEntryAccessible::setPopup(*item(SettingsMenuButton::quit), quitPopover_);
    // Brings the flag back when the popover reports that it was dismissed. If the flag stayed
    // true, the next tap on Quit would return early in setQuitPopoverShown() and show no question.
    connect(quitPopover_, &MoreInfoPopover::dismissed, this,
            [this] { setQuitPopoverShown(false); });
    connect(quitView_, &QuitPopoverView::popoverShownChanged, this,
            &SettingsMenuView::setQuitPopoverShown);
    connect(quitView_, &QuitPopoverView::quitConfirmed, this, &SettingsMenuView::quitConfirmed);
    appear();
}

void SettingsMenuView::appear() {
    items_.select(status_.settingsItemSelected());
}

void SettingsMenuView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    appear();
}

std::optional<ButtonState> SettingsMenuView::state(SettingsMenuButton button) const {
    return items_.state(button);
}

SettingsMenuItemView* SettingsMenuView::item(SettingsMenuButton button) const {
    return items_.row(button);
}

QPoint SettingsMenuView::quitPopoverAnchor() const {
    const SettingsMenuItemView* quit = item(SettingsMenuButton::quit);
    // Mapped at each call, so the anchor follows the window. An entry 180 wide, the column's 200
    // less 10 on each side, gives x = 90, and y is the entry's full height.
    return quit->mapToGlobal(QPoint(quit->width() / 2, quit->height()));
}

void SettingsMenuView::setQuitPopoverShown(bool shown) {
    if (shown == quitPopoverShown_) {
        return;
    }
    // Set before the popover is touched, so that a signal that comes back here with the same value
    // while it shows or hides stops at the check above.
    quitPopoverShown_ = shown;
    if (shown) {
        quitPopover_->showAt(quitPopoverAnchor());
        // The focus starts on the No button, so that a key pressed right after the question opens
        // does not land on the confirming one.
        quitView_->noButton()->setFocus(Qt::PopupFocusReason);
    } else {
        quitPopover_->hide();
    }
}

void SettingsMenuView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsMenu"));
}
