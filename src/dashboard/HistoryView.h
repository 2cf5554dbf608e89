#pragma once

#include "DashboardSection.h"
#include "HistorySample.h"
#include "HistorySpan.h"

#include <QList>
#include <optional>

class BatteryHistory;
class HistoryChartView;
class HistorySpanPicker;
class PreferenceSuite;

// The battery's past: the choice of span above a chart of the charge and, on the same time axis,
// one of the power, each on a card of its own. The charts follow the record while they are
// shown, and share one cursor. The span chosen is kept in the preferences, where there are some,
// so the section opens on it again.
class HistoryView : public DashboardSection {
    Q_OBJECT

public:
    static constexpr int GAP = 4;
    static constexpr int CHART_HEIGHT = (SIDE - 20 - 2 * GAP) / 2;

    // Without a record, the charts say there is none.
    explicit HistoryView(BatteryHistory* history, PreferenceSuite* defaults = nullptr,
                         QWidget* parent = nullptr);

    QList<CardView*> cards() const override { return {}; }

    HistorySpanPicker* picker() const { return picker_; }
    HistoryChartView* chargeChart() const { return charge_; }
    HistoryChartView* powerChart() const { return power_; }
    HistorySpan span() const { return span_; }

    // Reads the record afresh.
    void reload();

private:
    void moveCursorTo(std::optional<qint64> time);
    // The record's samples from `from` on, read from the file only where they were not read yet.
    QList<HistorySample> samplesSince(qint64 from, qint64 to);

    BatteryHistory* history_;
    PreferenceSuite* defaults_;
    HistorySpan span_;
    HistorySpanPicker* picker_;
    HistoryChartView* charge_;
    HistoryChartView* power_;
    // The samples read so far, from loadedFrom_ on, at the record's revision, by a reading up to
    // loadedTo_: a new minute reads one sample, and a shorter span none.
    QList<HistorySample> loaded_;
    qint64 loadedFrom_ = 0;
    qint64 loadedTo_ = 0;
    std::optional<quint64> loadedRevision_;
};
