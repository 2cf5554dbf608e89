/*
 * Shows release notes in a text browser that answers each request for a resource with nothing and
 * records its address.
 */
#include "ReleaseNotesView.h"

ReleaseNotesView::ReleaseNotesView(QWidget* parent) : QTextBrowser(parent) {
    // Without this a click would make the browser load the link as its next document; now it only
    // emits anchorClicked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setAccessibleName(tr("Release Notes"));
    connect(this, &QTextBrowser::anchorClicked, this, &ReleaseNotesView::linkActivated);
}

void ReleaseNotesView::setNotes(const QString& text, ReleaseNotesFormat format) {
    if (format == ReleaseNotesFormat::markdown) {
        setMarkdown(text);
    } else {
        setHtml(text);
    }
}

QVariant ReleaseNotesView::loadResource(int type, const QUrl& name) {
    Q_UNUSED(type)
    refused_.append(name);
    return {};
}
