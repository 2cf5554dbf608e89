#pragma once

#include "AppcastItem.h"
#include "UpdateWindow.h"

class QPushButton;
class ReleaseNotesView;

// "Ready to Install": the downloaded and checked version, its release notes (an automatic
// download is the first the user hears of it), and the answers "Install on Quit" and "Install
// and Relaunch".
class UpdateReadyWindow : public UpdateWindow {
    Q_OBJECT

public:
    explicit UpdateReadyWindow(const AppcastItem& item, QWidget* parent = nullptr);

    QString heading() const { return heading_; }
    QString text() const { return text_; }
    // Null when the feed gave the release no notes.
    ReleaseNotesView* releaseNotes() const { return notes_; }
    QPushButton* installOnQuitButton() const { return later_; }
    QPushButton* relaunchButton() const { return now_; }

Q_SIGNALS:
    // "Install on Quit", or the window closed: the update waits for the quit.
    void installOnQuitRequested();
    void relaunchRequested();
    void linkActivated(const QUrl& url);

private:
    QString heading_;
    QString text_;
    ReleaseNotesView* notes_ = nullptr;
    QPushButton* later_;
    QPushButton* now_;
};
