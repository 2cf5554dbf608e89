#pragma once

#include "DashboardSection.h"
#include "HistorySpan.h"

#include <optional>

class BatteryHistory;
class HistoryChartView;
class HistorySpanPicker;

// The battery's past: the choice of span above a chart of the charge and, on the same time axis,
// one of the power, each on a card of its own. The charts follow the record while they are
// shown, and share one cursor.
class HistoryView : public DashboardSection {
    Q_OBJECT

public:
    static constexpr int GAP = 4;
    static constexpr int CHART_HEIGHT = (SIDE - 20 - 2 * GAP) / 2;

    // Without a record, the charts say there is none.
    explicit HistoryView(BatteryHistory* history, QWidget* parent = nullptr);

    QList<CardView*> cards() const override { return {}; }

    HistorySpanPicker* picker() const { return picker_; }
    HistoryChartView* chargeChart() const { return charge_; }
    HistoryChartView* powerChart() const { return power_; }
    HistorySpan span() const { return span_; }

    // Reads the record afresh.
    void reload();

private:
    void moveCursorTo(std::optional<qint64> time);

    BatteryHistory* history_;
    HistorySpan span_ = HistorySpan::day;
    HistorySpanPicker* picker_;
    HistoryChartView* charge_;
    HistoryChartView* power_;
};
