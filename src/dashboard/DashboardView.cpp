/*
 * Sets the menu column and the selected section's cards side by side in a panel of fixed size, and
 * ties the section's life to the panel's. Opening resets the menu, builds the section afresh and
 * then starts the health refresh; closing clears the section. A new charge limit is passed on at
 * once, but rebuilds only a section that exists.
 */
#include "DashboardView.h"

#include "MainContentView.h"
#include "MainMenuView.h"
#include "NamedColors.h"

#include <QPainter>

DashboardView::DashboardView(BatteryData& data, StoredData& stored, AppStatus& status,
                             std::function<void()> refreshHealth, BatteryHistory* history,
                             PreferenceSuite* defaults, QWidget* parent)
    : QWidget(parent)
    , menu_(new MainMenuView(status, this))
    , content_(new MainContentView(data, stored, status, history, defaults, this))
    , refreshHealth_(std::move(refreshHealth)) {
    setFixedSize(WIDTH, HEIGHT);
    // The two columns are centred vertically in the padded row.
    menu_->move(PADDING, (HEIGHT - MainMenuView::HEIGHT) / 2);
    content_->move(PADDING + MainMenuView::WIDTH + SPACING, (HEIGHT - content_->height()) / 2);
    connect(menu_, &MainMenuView::settingsTapped, this, [this] {
        Q_EMIT closeRequested();
        Q_EMIT settingsRequested();
    });
}

void DashboardView::setChargeLimit(const ChargeLimitProvider* chargeLimit) {
    content_->setChargeLimit(chargeLimit);
    // A closed panel builds its section when it opens.
    if (content_->section() != nullptr) {
        content_->rebuild();
    }
}

void DashboardView::panelOpened() {
    menu_->reset();
    content_->rebuild();
    // The function may be empty, and calling an empty std::function would throw.
    if (refreshHealth_) {
        refreshHealth_();
    }
}

void DashboardView::panelClosed() {
    content_->clear();
}

void DashboardView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"dashboardColor"));
}
