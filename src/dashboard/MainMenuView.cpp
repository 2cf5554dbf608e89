/*
 * Builds the menu column from a fixed table and keeps one highlight state per entry. Hover and tap
 * signals from the entries come back here, and setState() records each result and passes it to the
 * entry's widget. A tap on a section's entry also writes the selection to AppStatus. The menu
 * doesn't listen to AppStatus, so a selection made elsewhere shows only after reset().
 */
#include "MainMenuView.h"

#include "AppStatus.h"
#include "MenuEntryAccessible.h"
#include "MenuItemView.h"

#include <QVBoxLayout>
#include <array>

namespace {

// The label is only marked for translation here and is translated by tr() when the entry is built.
// The size adjustment is added to the symbol's base size, so SETTINGS gets 11 + 2 = 13 points.
struct Entry {
    DashboardMenuButton button;
    const char* label;
    const char* symbol;
    int sizeAdjust;
};

constexpr std::array<Entry, 4> ENTRIES{{
    {DashboardMenuButton::status, QT_TR_NOOP("STATUS"), "chart.bar.fill", 0},
    {DashboardMenuButton::health, QT_TR_NOOP("HEALTH"), "heart.fill", 0},
    {DashboardMenuButton::adapter, QT_TR_NOOP("POWER ADAPTER"), "bolt.fill", 0},
    {DashboardMenuButton::settings, QT_TR_NOOP("SETTINGS"), "switch.2", 2},
}};

} // namespace

MainMenuView::MainMenuView(AppStatus& status, QWidget* parent) : QWidget(parent), status_(status) {
    MenuEntryAccessible::install(MenuItemView::staticMetaObject.className());
    setFixedSize(WIDTH, HEIGHT);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(SPACING);
    for (const Entry& entry : ENTRIES) {
        if (entry.button == DashboardMenuButton::settings) {
            // The stretch takes up the spare height and pushes this entry to the bottom.
            stack->addStretch(1);
        }
        auto* item = new MenuItemView(entry.button, QString::fromLatin1(entry.symbol),
                                      entry.sizeAdjust, tr(entry.label));
        stack->addWidget(item);
        items_[entry.button] = item;
        connect(item, &MenuItemView::hoverChanged, this,
                [this, button = entry.button](bool inside) { hover(button, inside); });
        connect(item, &MenuItemView::tapped, this, [this, button = entry.button] { tap(button); });
    }
    // Must follow the loop: setState() looks the widget up with at(), which throws for an entry
    // not yet in items_.
    reset();
}

void MainMenuView::reset() {
    for (const Entry& entry : ENTRIES) {
        setState(entry.button, ButtonState::none);
    }
    setState(status_.dashboardItemSelected(), ButtonState::selected);
}

ButtonState MainMenuView::state(DashboardMenuButton button) const {
    const auto found = control_.find(button);
    return found == control_.end() ? ButtonState::none : found->second;
}

MenuItemView* MainMenuView::item(DashboardMenuButton button) const {
    return items_.at(button);
}

void MainMenuView::setState(DashboardMenuButton button, ButtonState state) {
    control_[button] = state;
    MenuItemView* entry = items_.at(button);
    entry->setState(state);
    // SETTINGS opens a window rather than showing a section.
    if (button != DashboardMenuButton::settings) {
        MenuEntryAccessible::setTab(*entry, state == ButtonState::selected);
    }
}

void MainMenuView::hover(DashboardMenuButton button, bool inside) {
    // The selected entry ignores the pointer; otherwise leaving it would set it to none and lose
    // the highlight.
    if (state(button) == ButtonState::selected) {
        return;
    }
    setState(button, inside ? ButtonState::hovered : ButtonState::none);
}

void MainMenuView::tap(DashboardMenuButton button) {
    // Returns before any state changes, so the shown section's entry stays selected.
    if (button == DashboardMenuButton::settings) {
        Q_EMIT settingsTapped();
        return;
    }
    // Clears the previous selection along with any hover, so that one entry at most is
    // highlighted.
    for (const Entry& entry : ENTRIES) {
        setState(entry.button, ButtonState::none);
    }
    setState(button, ButtonState::selected);
    // A tap on the section already selected doesn't write to the model again.
    if (status_.dashboardItemSelected() != button) {
        status_.setDashboardItemSelected(button);
    }
}
