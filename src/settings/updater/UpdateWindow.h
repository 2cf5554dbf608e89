#pragma once

#include <QWidget>

// A window of the updater. Closing it from its title bar is an answer of its own (cancel,
// remind me later), which closedByUser() reports; the updater's own dismissal deletes it.
class UpdateWindow : public QWidget {
    Q_OBJECT

public:
    explicit UpdateWindow(QWidget* parent = nullptr);

Q_SIGNALS:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
};
