#pragma once

#include <QWidget>

class CheckForUpdatesView;
class QLabel;
class Updater;

// The Updates section of the About page: its title and the update controls, or, in a build
// without an update feed, a note that says it checks for no updates. The page puts it in a
// section card.
class SettingsUpdatesView : public QWidget {
    Q_OBJECT

public:
    explicit SettingsUpdatesView(Updater& updater, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    // Null in a build without a feed.
    CheckForUpdatesView* controls() const { return controls_; }
    // Null in a build with a feed.
    QLabel* noFeedNote() const { return noFeedNote_; }

private:
    QLabel* title_;
    CheckForUpdatesView* controls_ = nullptr;
    QLabel* noFeedNote_ = nullptr;
};
