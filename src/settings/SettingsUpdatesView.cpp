/*
 * Puts a styled title above the update controls in a layout without outer margins, and passes the
 * updater on to the controls, which are the only part here that uses it.
 */
#include "SettingsUpdatesView.h"

#include "CheckForUpdatesView.h"
#include "NamedColors.h"
#include "TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsUpdatesView::SettingsUpdatesView(Updater& updater, QWidget* parent)
    : QWidget(parent)
    , title_(new QLabel(tr("Updates"), this))
    , controls_(new CheckForUpdatesView(updater, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    title_->setFont(TextStyles::settingsFontBold14());
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, NamedColors::color(u"settingsRectTextTitle"));
    title_->setPalette(palette);
    // The 5 adds to the layout's spacing of 10, so 15 separates the title text from the controls.
    title_->setContentsMargins(0, 0, 0, 5);
    layout->addWidget(title_);
    layout->addWidget(controls_);
}
