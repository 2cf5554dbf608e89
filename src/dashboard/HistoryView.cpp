#include "HistoryView.h"

#include "BatteryHistory.h"
#include "HistoryChartView.h"
#include "HistorySpanPicker.h"

HistoryView::HistoryView(BatteryHistory* history, QWidget* parent)
    : DashboardSection(parent)
    , history_(history)
    , picker_(new HistorySpanPicker(span_, this))
    , charge_(new HistoryChartView(HistoryChartView::Kind::charge, this))
    , power_(new HistoryChartView(HistoryChartView::Kind::power, this)) {
    picker_->setGeometry(0, 0, SIDE, HistorySpanPicker::HEIGHT);
    charge_->setGeometry(0, HistorySpanPicker::HEIGHT + GAP, SIDE, CHART_HEIGHT);
    power_->setGeometry(0, HistorySpanPicker::HEIGHT + 2 * GAP + CHART_HEIGHT, SIDE,
                        SIDE - HistorySpanPicker::HEIGHT - 2 * GAP - CHART_HEIGHT);
    setTabOrder(picker_, charge_);
    setTabOrder(charge_, power_);
    connect(picker_, &HistorySpanPicker::spanChosen, this, [this](HistorySpan span) {
        span_ = span;
        reload();
    });
    for (HistoryChartView* chart : {charge_, power_}) {
        connect(chart, &HistoryChartView::cursorMoved, this, &HistoryView::moveCursorTo);
    }
    if (history_ != nullptr) {
        connect(history_, &BatteryHistory::changed, this, &HistoryView::reload);
    }
    reload();
}

void HistoryView::moveCursorTo(std::optional<qint64> time) {
    charge_->setCursorTime(time);
    power_->setCursorTime(time);
}

void HistoryView::reload() {
    if (history_ == nullptr || !history_->isEnabled()) {
        const QString notice = history_ == nullptr
                                   ? tr("No battery history is kept here.")
                                   : tr("Battery history is off. Turn it on in Settings, General.");
        charge_->show({}, span_, 0, notice);
        power_->show({}, span_, 0, notice);
        return;
    }
    const qint64 now = history_->now().toSecsSinceEpoch();
    const QList<HistorySample> samples = history_->samples(now - spanSeconds(span_), now + 1);
    charge_->show(samples, span_, now);
    power_->show(samples, span_, now);
}
