/*
 * Stacks a button and two check boxes and connects them straight to the updater, with no slots of
 * its own. The updater is borrowed and is the receiver of the connections, so Qt drops them when
 * either end is destroyed.
 */
#include "CheckForUpdatesView.h"

#include "Updater.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

CheckForUpdatesView::CheckForUpdatesView(Updater& updater, QWidget* parent)
    : QWidget(parent)
    , check_(new QPushButton(tr("Check for Updates\u2026"), this))
    , automaticallyChecks_(new QCheckBox(tr("Automatically check for updates"), this))
    , automaticallyDownloads_(new QCheckBox(tr("Automatically download updates"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A prominent button: the accent colour behind it.
    QPalette prominent = check_->palette();
    // Changes a copy of the palette, so the accent colour stays with this button; the text role
    // changes too, to remain readable on it.
    prominent.setColor(QPalette::Button, prominent.color(QPalette::Highlight));
    prominent.setColor(QPalette::ButtonText, prominent.color(QPalette::HighlightedText));
    check_->setPalette(prominent);
    check_->setEnabled(updater.canCheckForUpdates());
    layout->addWidget(check_, 0, Qt::AlignLeft);
    layout->addSpacing(10);
    layout->addWidget(automaticallyChecks_, 0, Qt::AlignLeft);
    layout->addWidget(automaticallyDownloads_, 0, Qt::AlignLeft);

    // Set before connecting, so that building the view writes nothing.
    automaticallyChecks_->setChecked(updater.automaticallyChecksForUpdates());
    automaticallyDownloads_->setChecked(updater.automaticallyDownloadsUpdates());
    connect(check_, &QPushButton::clicked, &updater, &Updater::checkForUpdates);
    // toggled also fires when code calls setChecked() with a new value, not just on a click, which
    // is why the order above matters.
    connect(automaticallyChecks_, &QCheckBox::toggled, &updater,
            &Updater::setAutomaticallyChecksForUpdates);
    connect(automaticallyDownloads_, &QCheckBox::toggled, &updater,
            &Updater::setAutomaticallyDownloadsUpdates);
}
