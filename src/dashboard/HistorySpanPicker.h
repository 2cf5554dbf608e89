#pragma once

#include "HistorySpan.h"

#include <QWidget>
#include <map>

class QAbstractButton;
class QButtonGroup;

// The choice of the history's span: 24 h, 7 d or 30 d, as one row of segments in the menu's
// style. The segments are radio buttons: Tab reaches the chosen one, the arrow keys choose
// among them, and assistive technologies read each as "Last 24 hours" and so on.
class HistorySpanPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int HEIGHT = 20;
    static constexpr double CORNER_RADIUS = 5;

    explicit HistorySpanPicker(HistorySpan span, QWidget* parent = nullptr);

    HistorySpan span() const { return span_; }
    QAbstractButton* button(HistorySpan span) const { return buttons_.at(span); }

Q_SIGNALS:
    void spanChosen(HistorySpan span);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HistorySpan span_;
    QButtonGroup* group_;
    std::map<HistorySpan, QAbstractButton*> buttons_;
};
