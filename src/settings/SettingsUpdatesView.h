#pragma once

#include <QWidget>

class CheckForUpdatesView;
class QLabel;
class Updater;

// The Updates section of the About page: its title and the update controls. The page puts it
// in a section card.
class SettingsUpdatesView : public QWidget {
    Q_OBJECT

public:
    explicit SettingsUpdatesView(Updater& updater, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    CheckForUpdatesView* controls() const { return controls_; }

private:
    QLabel* title_;
    CheckForUpdatesView* controls_;
};
