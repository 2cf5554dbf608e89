#pragma once

#include "HealthMonths.h"

#include <QWidget>

// "Capacity over time": the battery's maximum capacity in each month of the record (the last
// twelve), as bars with their percentage, and under each month its charge cycles. Shown in the
// maximum capacity card's popover, in the style of its summary box.
class CapacityOverTimeView : public QWidget {
    Q_OBJECT

public:
    static constexpr int MOST_MONTHS = 12;
    static constexpr int HEIGHT = 132;
    static constexpr int OUTER_PADDING = 10;

    CapacityOverTimeView(const QList<HealthMonth>& months, int width, QWidget* parent = nullptr);

    // The months drawn, oldest first.
    const QList<HealthMonth>& months() const { return months_; }
    // The capacity at the bars' foot: a round ten below the lowest month.
    int floor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<HealthMonth> months_;
};
