#pragma once

#include "HistorySample.h"

#include <QList>
#include <functional>
#include <optional>

// Samples reduced to the pixel columns of a chart: each column keeps the first, last, lowest and
// highest value that fell into it, so that a spike of one minute still shows in a month drawn
// on two hundred pixels, and says whether the battery charged in it and whether the adapter was
// plugged in there. A line joins two columns only when the samples either side of them are no
// more than GAP_S apart: a longer silence is the machine asleep or off, and is left blank.
class ChartColumns {
public:
    static constexpr qint64 GAP_S = 10 * 60;

    struct Column {
        // Of the samples that had a value.
        std::optional<double> first, last, low, high;
        // The time of the last sample with a value.
        qint64 lastTime = 0;
        // A line comes into this column from the one before that has a value.
        bool joined = false;
        bool charging = false;
        bool pluggedIn = false;

        bool hasValue() const { return last.has_value(); }
        bool operator==(const Column&) const = default;
    };

    using Value = std::function<std::optional<double>(const HistorySample&)>;

    // The samples (oldest first) of [from, to) over so many columns.
    ChartColumns(const QList<HistorySample>& samples, const Value& value, qint64 from, qint64 to,
                 int count);

    const QList<Column>& columns() const { return columns_; }
    int count() const { return int(columns_.size()); }
    // The column a time falls in; -1 outside the span.
    int columnAt(qint64 time) const;
    // The time at a column's start.
    qint64 timeAt(int column) const;
    // The highest value of all columns.
    std::optional<double> highest() const;

    // The values the two charts draw: the charge in percent, and the power's size in watts.
    static std::optional<double> charge(const HistorySample& sample);
    static std::optional<double> watts(const HistorySample& sample);

private:
    qint64 from_;
    qint64 to_;
    QList<Column> columns_;
};
