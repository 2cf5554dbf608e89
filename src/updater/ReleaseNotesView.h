#pragma once

#include "AppcastItem.h"

#include <QTextBrowser>

// The release notes of an update, HTML or Markdown, rendered from the feed's text alone: no
// image, style sheet or other resource is loaded, from the network or from disk. A link the user
// clicks is handed on, not followed here.
class ReleaseNotesView : public QTextBrowser {
    Q_OBJECT

public:
    explicit ReleaseNotesView(QWidget* parent = nullptr);

    void setNotes(const QString& text, ReleaseNotesFormat format);
    // Every resource the notes asked for, in order (for tests and the curious).
    const QList<QUrl>& refusedResources() const { return refused_; }

    QVariant loadResource(int type, const QUrl& name) override;

Q_SIGNALS:
    void linkActivated(const QUrl& url);

private:
    QList<QUrl> refused_;
};
