#pragma once

#include "ChartColumns.h"
#include "HistorySample.h"
#include "HistorySpan.h"

#include <QWidget>
#include <optional>

// One chart of the history section, on a card of its own: the charge in percent or the power in
// watts over the span, with the stretches of charging shaded and the moments the adapter was
// plugged in marked. The samples are reduced to the device's pixel columns, so the line is crisp
// at any scale. Under the pointer, or along the keyboard's cursor (Left and Right, with Shift for
// longer steps, Home and End), the header reads the value and the time there; the section keeps
// the cursor of its charts in step. Assistive technologies read the chart's name, its summary in
// words and, while the cursor is on, the value under it.
class HistoryChartView : public QWidget {
    Q_OBJECT

public:
    enum class Kind { charge, power };

    static constexpr double CORNER_RADIUS = 10;
    static constexpr int PADDING = 10;
    static constexpr int HEADER_HEIGHT = 22;
    // The labels of the values, beside the plot.
    static constexpr int GUTTER = 26;
    // The labels of the times, under the power's plot.
    static constexpr int TIME_LABELS_HEIGHT = 14;
    static constexpr double LINE_WIDTH = 1.25;

    HistoryChartView(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // What the chart shows; notice (when not empty) stands in for the samples, as "History is
    // off" does.
    void show(const QList<HistorySample>& samples, HistorySpan span, qint64 now,
              const QString& notice = QString());
    // The time the cursor is on, or none.
    void setCursorTime(std::optional<qint64> time);
    std::optional<qint64> cursorTime() const { return cursor_; }

    // The header's reading: at the cursor, else the latest sample.
    QString readout() const;
    QString summary() const { return summary_; }
    const QString& notice() const { return notice_; }
    // The area the samples are drawn in.
    QRectF plotRect() const;
    // The columns at the given device pixel ratio (the widget's own by default).
    ChartColumns columns(qreal devicePixelRatio = 0) const;
    // The top of the value axis: 100 % or a round number of watts.
    double top() const;

Q_SIGNALS:
    // The pointer or the keys moved the cursor (none: it left).
    void cursorMoved(std::optional<qint64> time);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Tick {
        qint64 time;
        QString label;
    };

    double topOf(const QList<HistorySample>& samples) const;
    ChartColumns::Value value() const;
    QString valueText(double value) const;
    QList<Tick> ticks() const;
    double xOf(qint64 time) const;
    double yOf(double value, const QRectF& plot) const;
    void moveCursor(std::optional<qint64> time);
    void updateAccessibleName();
    void paintSeries(QPainter& painter, const QRectF& plot, const ChartColumns& columns,
                     qreal ratio) const;

    Kind kind_;
    QList<HistorySample> samples_;
    HistorySpan span_ = HistorySpan::day;
    qint64 now_ = 0;
    QString notice_;
    QString summary_;
    double top_ = 100;
    std::optional<qint64> cursor_;
    bool keyboardFocus_ = false;
    // The columns of the last paint, kept while neither the samples nor the size change.
    mutable std::optional<std::pair<qreal, ChartColumns>> drawn_;
};
