#pragma once

#include "UpdateWindow.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "Checking for updates…", the download and the install: a text, a progress bar (indeterminate
// until there is a total) and, where the step can be stopped, Cancel.
class UpdateProgressWindow : public UpdateWindow {
    Q_OBJECT

public:
    UpdateProgressWindow(const QString& text, bool cancellable, QWidget* parent = nullptr);

    QString text() const;
    // Bytes of a known total; the bar becomes a real one.
    void setProgress(qint64 received, qint64 total);
    QProgressBar* progressBar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }

Q_SIGNALS:
    void cancelled();

private:
    QLabel* text_;
    QLabel* amount_;
    QProgressBar* bar_;
    QPushButton* cancel_ = nullptr;
};
