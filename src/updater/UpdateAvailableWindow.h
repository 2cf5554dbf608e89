#pragma once

#include "AppcastItem.h"
#include "UpdateWindow.h"

class QPushButton;
class ReleaseNotesView;

// "A new version of Pellum is available!": the versions, the release notes and the answers
// "Skip This Version", "Remind Me Later" and "Install Update" (or "Open Download Page" for an
// install that Pellum does not update itself).
class UpdateAvailableWindow : public UpdateWindow {
    Q_OBJECT

public:
    UpdateAvailableWindow(const AppcastItem& item, const QString& currentVersion, bool installable,
                          QWidget* parent = nullptr);

    QString heading() const;
    QString text() const;
    ReleaseNotesView* releaseNotes() const { return notes_; }
    QPushButton* skipButton() const { return skip_; }
    QPushButton* remindButton() const { return remind_; }
    // "Install Update" or "Open Download Page".
    QPushButton* installButton() const { return install_; }

Q_SIGNALS:
    void skipRequested();
    void remindRequested();
    void installRequested();
    void downloadPageRequested();
    void linkActivated(const QUrl& url);

private:
    QString heading_;
    QString text_;
    ReleaseNotesView* notes_;
    QPushButton* skip_;
    QPushButton* remind_;
    QPushButton* install_;
};
