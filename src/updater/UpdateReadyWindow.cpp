/*
 * Tells the user that an update is waiting and asks when to install it. The constructor lays out
 * the text, optional release notes and two buttons, and connects each answer to a signal. Nothing
 * is installed here: that is left to whoever receives installOnQuitRequested() or
 * relaunchRequested().
 */
#include "UpdateReadyWindow.h"

#include "ReleaseNotesView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateReadyWindow::UpdateReadyWindow(const AppcastItem& item, QWidget* parent)
    : UpdateWindow(parent)
    , heading_(tr("Ready to Install"))
    , text_(tr("Pellum %1 has been downloaded and checked. Install it and relaunch Pellum now, or "
               "it is installed when you quit Pellum.")
                .arg(item.displayVersion()))
    , later_(new QPushButton(tr("Install on Quit"), this))
    , now_(new QPushButton(tr("Install and Relaunch"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    auto* title = new QLabel(heading_, this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    title->setFont(bold);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    auto* body = new QLabel(text_, this);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setMinimumWidth(360);
    layout->addWidget(body);
    // Notes of nothing but white space count as none: title and view are left out and notes_ stays
    // null, so callers of releaseNotes() must check it.
    if (!item.releaseNotes.trimmed().isEmpty()) {
        notes_ = new ReleaseNotesView(this);
        auto* notesTitle = new QLabel(tr("Release Notes:"), this);
        QFont semibold = notesTitle->font();
        semibold.setBold(true);
        notesTitle->setFont(semibold);
        notesTitle->setBuddy(notes_);
        layout->addWidget(notesTitle);
        notes_->setNotes(item.releaseNotes, item.releaseNotesFormat);
        notes_->setMinimumSize(460, 200);
        layout->addWidget(notes_, 1);
        connect(notes_, &ReleaseNotesView::linkActivated, this, &UpdateReadyWindow::linkActivated);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(later_);
    row->addWidget(now_);
    now_->setDefault(true);
    // later_ was created first and so precedes now_ in the focus chain; the explicit focus makes
    // the relaunch button the starting one.
    now_->setFocus();
    layout->addLayout(row);

    connect(later_, &QPushButton::clicked, this, &UpdateReadyWindow::installOnQuitRequested);
    // Closing the window picks the answer that does not interrupt the user, never the relaunch.
    connect(this, &UpdateWindow::closedByUser, this, &UpdateReadyWindow::installOnQuitRequested);
    connect(now_, &QPushButton::clicked, this, &UpdateReadyWindow::relaunchRequested);
}
