/*
 * Builds the menu column from a fixed table and ties its highlights to AppStatus. The row group
 * holds the entries by button and reports a chosen one through the callback given to it, which
 * writes the selection into AppStatus; reset goes the other way and reads the selection back into
 * the group. The settings entry also gets an action of its own that emits a signal.
 */
#include "MainMenuView.h"

#include "AppStatus.h"
#include "MenuEntryAccessible.h"

#include <QVBoxLayout>
#include <array>

namespace {

struct Entry {
    DashboardMenuButton button;
    const char* label;
    const char* symbol;
    int sizeAdjust;
};

// The table's order is the order on screen, and settings has to stay last for the stretch to push
// it alone to the bottom. The labels are only marked for translation here; tr looks them up in the
// constructor, so the context named here must match the class.
constexpr std::array<Entry, 5> ENTRIES{{
    {DashboardMenuButton::status, QT_TRANSLATE_NOOP("MainMenuView", "STATUS"), "chart.bar.fill", 0},
    {DashboardMenuButton::health, QT_TRANSLATE_NOOP("MainMenuView", "HEALTH"), "heart.fill", 0},
    {DashboardMenuButton::adapter, QT_TRANSLATE_NOOP("MainMenuView", "POWER ADAPTER"), "bolt.fill",
     0},
    {DashboardMenuButton::history, QT_TRANSLATE_NOOP("MainMenuView", "HISTORY"),
     "chart.xyaxis.line", 0},
    {DashboardMenuButton::settings, QT_TRANSLATE_NOOP("MainMenuView", "SETTINGS"), "switch.2", 2},
}};

} // namespace

MainMenuView::MainMenuView(AppStatus& status, QWidget* parent)
    : QWidget(parent)
    , status_(status)
    , items_([this](DashboardMenuButton button) { status_.setDashboardItemSelected(button); }) {
    MenuEntryAccessible::install(MenuItemView::staticMetaObject.className());
    setFixedSize(WIDTH, HEIGHT);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(SPACING);
    for (const Entry& entry : ENTRIES) {
        auto* item = new MenuItemView(entry.button, QString::fromLatin1(entry.symbol),
                                      entry.sizeAdjust, tr(entry.label));
        // SETTINGS, at the bottom, opens a window rather than showing a section.
        if (entry.button == DashboardMenuButton::settings) {
            // Added before the entry itself, so the spare height of the fixed-size column gathers
            // above it.
            stack->addStretch(1);
            item->setAction([this] { Q_EMIT settingsTapped(); });
        }
        stack->addWidget(item);
        items_.add(entry.button, *item);
    }
    reset();
}

void MainMenuView::reset() {
    items_.select(status_.dashboardItemSelected());
}

ButtonState MainMenuView::state(DashboardMenuButton button) const {
    // A button without a row in the group counts as idle.
    return items_.state(button).value_or(ButtonState::none);
}

MenuItemView* MainMenuView::item(DashboardMenuButton button) const {
    return items_.row(button);
}
