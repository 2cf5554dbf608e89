/*
 * Builds the window that offers a newer version and turns the user's answer into signals. The
 * constructor composes the text, lays out the release notes and buttons, and wires each control to
 * a signal. It starts no install and opens no page itself; whoever listens to the signals acts on
 * them. The installable flag is read only during construction, so a window keeps its wording and
 * its third answer for life.
 */
#include "UpdateAvailableWindow.h"

#include "ReleaseNotesView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateAvailableWindow::UpdateAvailableWindow(const AppcastItem& item, const QString& currentVersion,
                                             bool installable, QWidget* parent)
    : UpdateWindow(parent)
    , heading_(tr("A new version of Pellum is available!"))
    , notes_(new ReleaseNotesView(this))
    , skip_(new QPushButton(tr("Skip This Version"), this))
    , remind_(new QPushButton(tr("Remind Me Later"), this))
    , install_(
          new QPushButton(installable ? tr("Install Update") : tr("Open Download Page"), this)) {
    // Both versions go in through one arg() call, which replaces %1 and %2 in a single pass, so a
    // version text that itself holds %2 is not expanded again.
    text_ = installable ? tr("Pellum %1 is now available\u2014you have %2. Would you like to "
                             "install it now?")
                              .arg(item.displayVersion(), currentVersion)
                        : tr("Pellum %1 is now available\u2014you have %2. This copy of Pellum "
                             "was not installed from a Pellum archive, so it cannot update "
                             "itself: the download page has the new version.")
                              .arg(item.displayVersion(), currentVersion);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    auto* title = new QLabel(heading_, this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    title->setFont(bold);
    layout->addWidget(title);
    auto* body = new QLabel(text_, this);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    layout->addWidget(body);
    auto* notesTitle = new QLabel(tr("Release Notes:"), this);
    QFont semibold = notesTitle->font();
    semibold.setBold(true);
    notesTitle->setFont(semibold);
    notesTitle->setBuddy(notes_);
    layout->addWidget(notesTitle);
    notes_->setNotes(item.releaseNotes, item.releaseNotesFormat);
    notes_->setMinimumSize(460, 200);
    layout->addWidget(notes_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(skip_);
    row->addStretch();
    row->addWidget(remind_);
    row->addWidget(install_);
    install_->setDefault(true);
    layout->addLayout(row);

    connect(skip_, &QPushButton::clicked, this, &UpdateAvailableWindow::skipRequested);
    connect(remind_, &QPushButton::clicked, this, &UpdateAvailableWindow::remindRequested);
    // Closing the window gives the same answer as Remind Me Later, so it never counts as skipping
    // the version.
    connect(this, &UpdateWindow::closedByUser, this, &UpdateAvailableWindow::remindRequested);
    // The button sends exactly one of the two signals, chosen by the same flag as its label.
    connect(install_, &QPushButton::clicked, this,
            installable ? &UpdateAvailableWindow::installRequested
                        : &UpdateAvailableWindow::downloadPageRequested);
    connect(notes_, &ReleaseNotesView::linkActivated, this, &UpdateAvailableWindow::linkActivated);
}

QString UpdateAvailableWindow::heading() const {
    return heading_;
}

QString UpdateAvailableWindow::text() const {
    return text_;
}
