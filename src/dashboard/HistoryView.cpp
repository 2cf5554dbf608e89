/*
 * Lays out the picker above two charts and feeds both from one reading of the record. A new span
 * or a change of the record leads to reload, which asks samplesSince for the window ending now and
 * hands the same samples to either chart. A cursor moved in one chart is set on both. The samples
 * read are cached and extended at either end, so the cache must stay in ascending time without
 * overlaps.
 */
#include "HistoryView.h"

#include "BatteryHistory.h"
#include "HistoryChartView.h"
#include "HistorySpanPicker.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

#include <algorithm>

// The initialisers build on one another: span_ reads defaults_, and picker_ starts on span_. They
// run in the order the header declares the members, so that order must be kept.
HistoryView::HistoryView(BatteryHistory* history, PreferenceSuite* defaults, QWidget* parent)
    : DashboardSection(parent)
    , history_(history)
    , defaults_(defaults)
    , span_(defaults_ != nullptr
                ? spanFromRawValue(defaults_->read(PreferenceKeys::historySpanSelected)
                                       .value_or(QStringLiteral("day")))
                : HistorySpan::day)
    , picker_(new HistorySpanPicker(span_, this))
    , charge_(new HistoryChartView(HistoryChartView::Kind::charge, this))
    , power_(new HistoryChartView(HistoryChartView::Kind::power, this)) {
    picker_->setGeometry(0, 0, SIDE, HistorySpanPicker::HEIGHT);
    charge_->setGeometry(0, HistorySpanPicker::HEIGHT + GAP, SIDE, CHART_HEIGHT);
    // Takes the height left over, so whatever the halving in CHART_HEIGHT rounds away goes to this
    // chart.
    power_->setGeometry(0, HistorySpanPicker::HEIGHT + 2 * GAP + CHART_HEIGHT, SIDE,
                        SIDE - HistorySpanPicker::HEIGHT - 2 * GAP - CHART_HEIGHT);
    setTabOrder(picker_, charge_);
    setTabOrder(charge_, power_);
    connect(picker_, &HistorySpanPicker::spanChosen, this, [this](HistorySpan span) {
        // Must come before reload(), which takes the window's length from span_.
        span_ = span;
        if (defaults_ != nullptr) {
            defaults_->write(PreferenceKeys::historySpanSelected, spanRawValue(span));
        }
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
    // Returning here also protects samplesSince, which uses history_ without a check.
    if (history_ == nullptr || !history_->isEnabled()) {
        const QString notice = history_ == nullptr
                                   ? tr("No battery history is kept here.")
                                   : tr("Battery history is off. Turn it on in Settings, General.");
        charge_->show({}, span_, 0, notice);
        power_->show({}, span_, 0, notice);
        return;
    }
    const qint64 now = history_->now().toSecsSinceEpoch();
    // The end of the window is taken as exclusive, so one second more lets in a sample taken in
    // the current second.
    const QList<HistorySample> samples = samplesSince(now - spanSeconds(span_), now + 1);
    charge_->show(samples, span_, now);
    power_->show(samples, span_, now);
}

QList<HistorySample> HistoryView::samplesSince(qint64 from, qint64 to) {
    // The empty loadedRevision_ makes the first call read everything. An end earlier than the last
    // one, as when the clock is set back, also discards the cache, since it could hold samples
    // from beyond the window.
    if (loadedRevision_ != history_->revision() || to < loadedTo_) {
        loaded_ = history_->samples(from, to);
        loadedFrom_ = from;
        loadedRevision_ = history_->revision();
    } else {
        // Going from day to week reads just the six older days and puts them in front; the step
        // after it then adds what is new at the end.
        if (from < loadedFrom_) {
            loaded_ = history_->samples(from, loadedFrom_) + loaded_;
            loadedFrom_ = from;
        }
        // From the last sample read on, not from the last reading's time: a sample can be
        // taken within the second of that reading.
        loaded_ += history_->samples(loaded_.isEmpty() ? loadedFrom_ : loaded_.last().time + 1, to);
    }
    loadedTo_ = to;
    // Cuts the answer, not the cache: after a week was read, the day gets its last 24 hours while
    // loaded_ keeps the rest. The binary search needs ascending times.
    const auto first = std::lower_bound(
        loaded_.cbegin(), loaded_.cend(), from,
        [](const HistorySample& sample, qint64 time) { return sample.time < time; });
    return first == loaded_.cbegin() ? loaded_ : loaded_.sliced(first - loaded_.cbegin());
}
