/*
 * Shows a running step as a text, a bar and an amount. The bar starts indeterminate and the amount
 * empty; the first setProgress() with a total above zero gives both real figures. The step itself
 * runs elsewhere, and cancelled() only asks for it to stop.
 */
#include "UpdateProgressWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

UpdateProgressWindow::UpdateProgressWindow(const QString& text, bool cancellable, QWidget* parent)
    : UpdateWindow(parent)
    , text_(new QLabel(text, this))
    , amount_(new QLabel(this))
    , bar_(new QProgressBar(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    QFont bold = text_->font();
    bold.setBold(true);
    text_->setFont(bold);
    text_->setTextFormat(Qt::PlainText);
    layout->addWidget(text_);
    // A range of 0 to 0 is how QProgressBar shows a busy indicator.
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(360);
    bar_->setAccessibleName(text);
    layout->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addWidget(amount_, 1);
    // When the step cannot be cancelled, cancel_ stays null and closing the window emits no
    // cancelled().
    if (cancellable) {
        cancel_ = new QPushButton(tr("Cancel"), this);
        connect(cancel_, &QPushButton::clicked, this, &UpdateProgressWindow::cancelled);
        connect(this, &UpdateWindow::closedByUser, this, &UpdateProgressWindow::cancelled);
        row->addWidget(cancel_);
    }
    layout->addLayout(row);
}

QString UpdateProgressWindow::text() const {
    return text_->text();
}

void UpdateProgressWindow::setProgress(qint64 received, qint64 total) {
    // Archives are far below 2 GiB (the feed refuses larger ones), so bytes fit the bar.
    bar_->setRange(0, static_cast<int>(total));
    // QProgressBar ignores a value above a non-zero maximum, so the range has to be up to date
    // first.
    bar_->setValue(static_cast<int>(received));
    const QLocale locale;
    amount_->setText(
        tr("%1 of %2").arg(locale.formattedDataSize(received), locale.formattedDataSize(total)));
}
