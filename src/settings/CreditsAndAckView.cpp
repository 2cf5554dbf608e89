/*
 * Lists the credits and runs at most one acknowledgements sheet. The button and outside callers
 * both go through setShowSheet(), and a non-null sheet_ is the only record that a sheet is up.
 * Closing is finished in the handler of the dialog's finished signal, which clears sheet_,
 * schedules the deletion and reports the change.
 */
#include "CreditsAndAckView.h"

#include "AcknowledgementsView.h"
#include "NamedColors.h"
#include "TextStyles.h"
#include "TintedLabel.h"

#include <QPushButton>
#include <QVBoxLayout>

CreditsAndAckView::CreditsAndAckView(UrlOpener& opener, const QString& noticeFolder,
                                     QWidget* parent)
    : QWidget(parent)
    , opener_(opener)
    , noticeFolder_(noticeFolder)
    , heading_(new TintedLabel(
          tr("Credits & Acknowledgements"), TextStyles::systemFont(10, QFont::DemiBold),
          [] { return NamedColors::color(u"settingsAck"); }, this))
    , button_(new QPushButton(tr("Acknowledgements"), this)) {
    heading_->setAlignment(Qt::AlignCenter);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(SPACING);
    stack->addWidget(heading_);
    for (const QString& credit : {tr("Updates: Pellum's updater, with libsodium by Frank Denis"),
                                  tr("Status item: StatusNotifierItem and dbusmenu by KDE and "
                                     "Canonical, Qt by The Qt Company"),
                                  tr("Launch at login: XDG Autostart by freedesktop.org")}) {
        auto* label = new QLabel(credit, this);
        label->setTextFormat(Qt::PlainText);
        label->setFont(TextStyles::settingsFontRegular10());
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        credits_.append(label);
        stack->addWidget(label);
    }
    // The small bordered button of the desktop.
    button_->setFont(TextStyles::systemFont(11, QFont::Normal));
    // Inside a dialog a push button is auto-default and may answer Enter; this turns that off.
    button_->setAutoDefault(false);
    stack->addSpacing(BUTTON_TOP_PADDING);
    stack->addWidget(button_, 0, Qt::AlignHCenter);
    connect(button_, &QPushButton::clicked, this, [this] { setShowSheet(true); });
}

CreditsAndAckView::~CreditsAndAckView() {
    // The sheet belongs to the window, which may outlive the page.
    delete sheet_.data();
}

void CreditsAndAckView::setShowSheet(bool show) {
    if (show == showSheet()) {
        return;
    }
    if (!show) {
        // reject() emits finished, so the handler below does the clean-up and signals the change;
        // doing it here as well would report it twice.
        sheet_->reject();
        return;
    }
    // The texts are read now and go with the sheet when it closes.
    sheet_ = new AcknowledgementsView(opener_, noticeFolder_, window());
    connect(sheet_, &QDialog::finished, this, [this] {
        AcknowledgementsView* closed = sheet_;
        // Cleared before the signal, so a listener sees showSheet() as false and may open a new
        // sheet. The dialog is still emitting finished, hence deleteLater() and not delete.
        sheet_ = nullptr;
        closed->deleteLater();
        Q_EMIT showSheetChanged(false);
    });
    // open() returns at once, unlike exec(), so the signal below goes out while the sheet is up.
    sheet_->open();
    Q_EMIT showSheetChanged(true);
}
