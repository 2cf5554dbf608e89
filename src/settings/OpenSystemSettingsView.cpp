/*
 * Offers a tile with a label beside it on a settings card. A click on the tile, the one part
 * connected here, asks the launcher to open and then closes the window that holds the card. The
 * launcher is held by reference and must outlive this view.
 */
#include "OpenSystemSettingsView.h"

#include "BatterySettingsLauncher.h"
#include "BatteryTileButton.h"
#include "SectionTitleView.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

OpenSystemSettingsView::OpenSystemSettingsView(BatterySettingsLauncher& launcher, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , launcher_(launcher) {
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(10);
    stack->addItem(sectionTitleStyle(tr("System Settings"), *this));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The desktop's default spacing from the tile's edge, less the room the tile keeps to grow.
    row->setSpacing(8 - BatteryTileButton::MARGIN);
    tile_ = new BatteryTileButton(this);
    row->addWidget(tile_);
    label_ = new QLabel(tr("Open System Settings battery section"), this);
    label_->setFont(TextStyles::settingsFontRegular13());
    label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(label_);
    stack->addLayout(row);
    connect(tile_, &QAbstractButton::clicked, this, &OpenSystemSettingsView::open);
}

void OpenSystemSettingsView::open() {
    launcher_.open(); // whether it started or not, the window goes
    // window() returns the widget itself when it has no window around it; the comparison keeps a
    // view shown on its own from closing itself.
    if (QWidget* settingsWindow = window(); settingsWindow != this) {
        settingsWindow->close();
    }
}
