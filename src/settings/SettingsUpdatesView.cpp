/*
 * Builds the section once, in the constructor: the title, then either the update controls or a
 * note, depending on whether the updater has a feed at that moment. Exactly one of controls_ and
 * noFeedNote_ is set afterwards, and the other keeps its null initialiser, so callers have to
 * check before using either.
 */
#include "SettingsUpdatesView.h"

#include "CheckForUpdatesView.h"
#include "NamedColors.h"
#include "TextStyles.h"
#include "Updater.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsUpdatesView::SettingsUpdatesView(Updater& updater, QWidget* parent)
    : QWidget(parent)
    , title_(new QLabel(tr("Updates"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    title_->setFont(TextStyles::settingsFontBold14());
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, NamedColors::color(u"settingsRectTextTitle"));
    title_->setPalette(palette);
    title_->setContentsMargins(0, 0, 0, 5);
    layout->addWidget(title_);
    if (updater.hasFeed()) {
        controls_ = new CheckForUpdatesView(updater, this);
        layout->addWidget(controls_);
        return;
    }
    noFeedNote_ = new QLabel(tr("This build of Pellum does not check for updates: it was built "
                                "without an update feed and the key that its releases are signed "
                                "with."),
                             this);
    noFeedNote_->setWordWrap(true);
    // Shows the translated text literally; a label's default format would guess whether it is rich
    // text.
    noFeedNote_->setTextFormat(Qt::PlainText);
    layout->addWidget(noFeedNote_);
}
