#pragma once

#include <QDialog>

// A window of the updater. Closing it from its title bar or with Escape is an answer of its own
// (cancel, remind me later), which closedByUser() reports; Return presses the default button.
// The updater's own dismissal deletes the window.
class UpdateWindow : public QDialog {
    Q_OBJECT

public:
    explicit UpdateWindow(QWidget* parent = nullptr);

    void reject() override;

Q_SIGNALS:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
};
