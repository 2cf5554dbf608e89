#pragma once

#include <QWidget>

class QLabel;
class ProminentButton;

// The question shown before Pellum quits, with "Yes" and "No".
class QuitPopoverView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{180, 80};
    static constexpr int SPACING = 10;
    static constexpr int BUTTON_TRAILING_PADDING = 10;

    explicit QuitPopoverView(QWidget* parent = nullptr);

    QLabel* question() const { return question_; }
    ProminentButton* yesButton() const { return yes_; }
    ProminentButton* noButton() const { return no_; }

Q_SIGNALS:
    void quitConfirmed();
    // "No": the popover is to close and nothing else changes.
    void popoverShownChanged(bool shown);

private:
    QLabel* question_;
    ProminentButton* yes_;
    ProminentButton* no_;
};
