#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class Updater;

// The update controls: "Check for Updates…", and the automatic-check and automatic-download
// toggles. Everything is read from the updater when the view is built; the toggles write back
// only when the user changes them, and the button keeps the state it was built with.
class CheckForUpdatesView : public QWidget {
    Q_OBJECT

public:
    explicit CheckForUpdatesView(Updater& updater, QWidget* parent = nullptr);

    QPushButton* checkButton() const { return check_; }
    QCheckBox* automaticallyChecksToggle() const { return automaticallyChecks_; }
    QCheckBox* automaticallyDownloadsToggle() const { return automaticallyDownloads_; }

private:
    QPushButton* check_;
    QCheckBox* automaticallyChecks_;
    QCheckBox* automaticallyDownloads_;
};
