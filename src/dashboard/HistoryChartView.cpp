/*
 * Draws the battery's charge or power over a span of time and reads out the value under a cursor.
 * show() stores the samples, span and present time and drops the cached columns, which the next
 * paint with samples builds again, one per device pixel. Mouse and keyboard both go through
 * moveCursor(), which keeps the cursor within the span and signals it. setCursorTime() only stores
 * and repaints, so a cursor can be mirrored from another chart without a signal coming back.
 */
#include "HistoryChartView.h"

#include "ChartAccessible.h"
#include "HistorySummary.h"
#include "NamedColors.h"
#include "TextStyles.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double SHADE_OPACITY = 0.16;
constexpr double AREA_OPACITY = 0.16;
constexpr double GRID_OPACITY = 0.28;
// The keyboard's cursor moves by a pixel's worth of time, or a dozen with Shift.
constexpr int LONG_STEP = 12;
// The round tops of the power's axis, in watts.
constexpr std::array<double, 12> POWER_TOPS{5, 10, 15, 20, 30, 40, 60, 80, 100, 150, 200, 300};

// A line of one device pixel, on the pixel grid.
double onPixel(double position, qreal ratio) {
    // Gives the centre of a device pixel, where a thin antialiased line fills one pixel instead of
    // half of two. At ratio 2, position 10.3 becomes (floor(20.6) + 0.5) / 2 = 10.25.
    return (std::floor(position * ratio) + 0.5) / ratio;
}

} // namespace

HistoryChartView::HistoryChartView(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    ChartAccessible::install(staticMetaObject.className());
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
    // Gives the span, time and scale their first values, so that a paint before any data has
    // something to work with.
    show({}, HistorySpan::day, 0);
}

void HistoryChartView::show(const QList<HistorySample>& samples, HistorySpan span, qint64 now,
                            const QString& notice) {
    samples_ = samples;
    span_ = span;
    now_ = now;
    notice_ = notice;
    // Must come after the span and the time are stored, since topOf() reads both to leave out
    // older samples.
    top_ = topOf(samples_);
    drawn_.reset();
    summary_ = !notice_.isEmpty()      ? notice_
               : kind_ == Kind::charge ? HistorySummary::charge(samples_, span_, now_)
                                       : HistorySummary::power(samples_, span_, now_);
    setAccessibleDescription(summary_);
    // The name can hold the readout under the cursor, which may differ with the new samples.
    updateAccessibleName();
    update();
}

// The one choice of which number of a sample this chart shows. The columns and the readout share
// it, so the line and the text agree. An empty result means that the sample has no such number.
ChartColumns::Value HistoryChartView::value() const {
    return kind_ == Kind::charge ? &ChartColumns::charge : &ChartColumns::watts;
}

QString HistoryChartView::valueText(double value) const {
    return kind_ == Kind::charge ? HistorySummary::percent(value) : HistorySummary::watts(value);
}

// The right side gives up a gutter for the axis numbers. Only the power chart keeps room below for
// the time labels.
QRectF HistoryChartView::plotRect() const {
    const double bottom = kind_ == Kind::power ? TIME_LABELS_HEIGHT + 4 : PADDING - 2;
    return QRectF(PADDING, HEADER_HEIGHT, width() - PADDING - GUTTER,
                  height() - HEADER_HEIGHT - bottom);
}

// A ratio of zero or less stands for the widget's own. Cached columns serve only the ratio they
// were made for; this method does not store what it builds.
ChartColumns HistoryChartView::columns(qreal devicePixelRatio) const {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : devicePixelRatioF();
    if (drawn_ && drawn_->first == ratio) {
        return drawn_->second;
    }
    const int count = int(std::floor(plotRect().width() * ratio));
    // The range ends at now_ + 1, as in xOf(), so that columns and cursor share one scale.
    return ChartColumns(samples_, value(), now_ - spanSeconds(span_), now_ + 1, count);
}

double HistoryChartView::top() const {
    return top_;
}

// The charge is always out of 100. The power takes the first round top that holds the highest
// value within the span: 34 W gives 40, and no samples give 5. Beyond the last top it rounds up to
// a hundred, so 420 W gives 500. The result is above zero, which yOf() needs to divide by it.
double HistoryChartView::topOf(const QList<HistorySample>& samples) const {
    if (kind_ == Kind::charge) {
        return 100;
    }
    const qint64 from = now_ - spanSeconds(span_);
    double highest = 0;
    for (const HistorySample& sample : samples) {
        if (const auto watts = ChartColumns::watts(sample); watts && sample.time >= from) {
            highest = std::max(highest, *watts);
        }
    }
    // Takes the first match, so the tops must stay in ascending order.
    const auto found = std::find_if(POWER_TOPS.begin(), POWER_TOPS.end(),
                                    [highest](double top) { return top >= highest; });
    return found != POWER_TOPS.end() ? *found : std::ceil(highest / 100) * 100;
}

// Maps the start of the span to the left edge and now_ + 1 to the right one. The result is not
// clamped, so an older time lands left of the plot.
double HistoryChartView::xOf(qint64 time) const {
    const QRectF plot = plotRect();
    const qint64 from = now_ - spanSeconds(span_);
    return plot.left() + double(time - from) / double(now_ + 1 - from) * plot.width();
}

// Values beyond the scale are pinned to the plot's edges. With a top of 40, 10 W sits a quarter of
// the way up and 50 W on the upper edge.
double HistoryChartView::yOf(double value, const QRectF& plot) const {
    return plot.bottom() - std::clamp(value / top(), 0.0, 1.0) * plot.height();
}

QList<HistoryChartView::Tick> HistoryChartView::ticks() const {
    QList<Tick> found;
    const qint64 from = now_ - spanSeconds(span_);
    QDateTime at = QDateTime::fromSecsSinceEpoch(from).toLocalTime();
    const QLocale locale;
    if (span_ == HistorySpan::day) {
        // Every six hours of the local clock.
        at.setTime(QTime(at.time().hour() / 6 * 6, 0));
        for (; at.toSecsSinceEpoch() <= now_; at = at.addSecs(6 * 3600)) {
            // Rounding down can land before the span begins. A start at 14:20 gives 12:00, which
            // is skipped, so 18:00 is the first tick.
            if (at.toSecsSinceEpoch() > from) {
                found.append(
                    {at.toSecsSinceEpoch(), locale.toString(at.time(), QStringLiteral("HH:mm"))});
            }
        }
        return found;
    }
    // Local midnights: every one over a week, the Mondays over a month.
    at.setTime(QTime(0, 0));
    // Each midnight is made from its date, not by adding 24 hours, because a day on which the
    // clocks change is shorter or longer.
    for (; at.toSecsSinceEpoch() <= now_; at = QDateTime(at.date().addDays(1), QTime(0, 0))) {
        if (at.toSecsSinceEpoch() <= from) {
            continue;
        }
        if (span_ == HistorySpan::week) {
            found.append(
                {at.toSecsSinceEpoch(), locale.toString(at.date(), QStringLiteral("ddd"))});
        } else if (at.date().dayOfWeek() == 1) {
            found.append(
                {at.toSecsSinceEpoch(), locale.toString(at.date(), QStringLiteral("MMM d"))});
        }
    }
    return found;
}

void HistoryChartView::setCursorTime(std::optional<qint64> time) {
    // Pointer moves within the same second end here, without a repaint or a new name.
    if (time == cursor_) {
        return;
    }
    cursor_ = time;
    updateAccessibleName();
    update();
}

// An empty time clears the cursor. The signal follows the store, so it carries the clamped time,
// and it is sent even when the time stays the same.
void HistoryChartView::moveCursor(std::optional<qint64> time) {
    if (time) {
        time = std::clamp(*time, now_ - spanSeconds(span_), now_);
    }
    setCursorTime(time);
    Q_EMIT cursorMoved(cursor_);
}

// With a cursor this is the value found near it; without one, the newest value. It is empty under
// a notice, and when no sample has a number.
QString HistoryChartView::readout() const {
    if (!notice_.isEmpty()) {
        return {};
    }
    const HistorySample* found = nullptr;
    if (cursor_) {
        // The power reads the highest of the pixels about the pointer, as the eye sees a spike
        // (of equal ones, the nearest, so that both charts read the same time on a steady
        // stretch); the charge, the sample nearest the pointer. Either within a silence's reach.
        const qint64 pixel = qint64(double(spanSeconds(span_)) / std::max(1.0, plotRect().width()));
        // One more than the reach, so that the strict comparison below accepts a sample exactly
        // GAP_S away but none farther.
        qint64 nearest = ChartColumns::GAP_S + 1;
        for (const HistorySample& sample : samples_) {
            const std::optional<double> number = value()(sample);
            if (!number) {
                continue;
            }
            const qint64 distance = std::abs(sample.time - *cursor_);
            if (kind_ == Kind::power && distance <= pixel) {
                // With nothing found yet, pixel + 1 counts as out of reach, so the first sample
                // within a pixel is taken whatever its value. It likewise replaces an earlier find
                // from farther off. After that the higher value wins: with a pixel of 300 s, 30 W
                // at 250 s beats 8 W at 20 s.
                const qint64 foundDistance =
                    found != nullptr ? std::abs(found->time - *cursor_) : pixel + 1;
                const double foundNumber = found != nullptr ? *value()(*found) : 0;
                if (foundDistance > pixel || *number > foundNumber ||
                    (*number == foundNumber && distance < foundDistance)) {
                    found = &sample;
                    // No distance is below zero, so samples outside the pixel can no longer take
                    // over through the branch below.
                    nearest = 0;
                }
            } else if (distance < nearest) {
                nearest = distance;
                found = &sample;
            }
        }
        if (found == nullptr) {
            return tr("nothing at %1").arg(HistorySummary::moment(*cursor_, span_));
        }
        // The time given is the sample's own, which may differ from the cursor's.
        return tr("%1 at %2")
            .arg(valueText(*value()(*found)), HistorySummary::moment(found->time, span_));
    }
    // Searches from the end for the newest number, which relies on the samples being in order of
    // time. A number older than GAP_S is shown without the word now.
    for (auto it = samples_.crbegin(); it != samples_.crend(); ++it) {
        if (const auto number = value()(*it)) {
            return now_ - it->time <= ChartColumns::GAP_S ? tr("%1 now").arg(valueText(*number))
                                                          : valueText(*number);
        }
    }
    return {};
}

void HistoryChartView::updateAccessibleName() {
    const QString name = kind_ == Kind::charge ? HistorySummary::chargeName(span_)
                                               : HistorySummary::powerName(span_);
    // The value under the cursor is read out as the chart's name changes.
    setAccessibleName(cursor_ ? name + QStringLiteral(": ") + readout() : name);
}

// Paints from back to front: card, header, axes, series, cursor and focus ring. A notice or an
// empty list ends the painting after the axes.
void HistoryChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Asks the device being painted on, since a pixmap can have another ratio than the widget's
    // screen.
    const qreal ratio = painter.device()->devicePixelRatioF();
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), CORNER_RADIUS, CORNER_RADIUS);
    painter.fillPath(card, NamedColors::color(u"cardColor"));

    const QColor titleColor = NamedColors::color(u"cardTitleColor");
    const QColor textColor = NamedColors::color(u"cardTextColor");
    const QFont titleFont = TextStyles::dashboardFontSemibold10();
    const QFont labelFont = TextStyles::dashboardFontSemibold9();
    const QRectF header(PADDING, 0, width() - 2 * PADDING, HEADER_HEIGHT);
    painter.setFont(titleFont);
    painter.setPen(titleColor);
    painter.drawText(header, Qt::AlignLeading | Qt::AlignVCenter,
                     kind_ == Kind::charge ? tr("Charge") : tr("Power"));
    painter.setPen(textColor);
    painter.drawText(header, Qt::AlignTrailing | Qt::AlignVCenter, readout());

    const QRectF plot = plotRect();
    QColor grid = NamedColors::color(u"greyIcon");
    grid.setAlphaF(GRID_OPACITY);
    painter.setFont(labelFont);
    const QFontMetricsF metrics(labelFont);
    // The value axis: the bottom, the middle and the top, labelled beside the plot.
    for (const double share : {0.0, 0.5, 1.0}) {
        const double y = onPixel(plot.bottom() - share * plot.height(), ratio);
        // A pen of width 0 is cosmetic: it draws one device pixel at any ratio.
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const double number = share * top();
        // Three significant digits keep the half in the middle of a small scale, such as 2.5 under
        // a top of 5, while 20 stays plain.
        const QString label = kind_ == Kind::charge ? QString::number(qRound(number))
                                                    : QString::number(number, 'g', 3);
        painter.setPen(titleColor);
        // The unit is the readout's; the axis has the numbers alone.
        painter.drawText(
            QRectF(plot.right() + 3, y - metrics.height() / 2, GUTTER - 3, metrics.height()),
            Qt::AlignLeading | Qt::AlignVCenter, label);
    }
    // The times: faint lines across, labels under the power's plot.
    double labelEnd = -1;
    for (const Tick& tick : ticks()) {
        const double x = onPixel(xOf(tick.time), ratio);
        painter.setPen(QPen(grid, 0, Qt::DotLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (kind_ == Kind::power) {
            const double half = metrics.horizontalAdvance(tick.label) / 2;
            // A label is left out, though its line is drawn, if it would come within 4 points of
            // the last one or within 2 points of the right edge.
            if (x - half > labelEnd + 4 && x + half <= width() - 2) {
                painter.setPen(titleColor);
                painter.drawText(
                    QPointF(std::max(x - half, 2.0), plot.bottom() + 3 + metrics.ascent()),
                    tick.label);
                labelEnd = x + half;
            }
        }
    }

    if (!notice_.isEmpty()) {
        painter.setPen(titleColor);
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, notice_);
        return;
    }
    if (samples_.isEmpty()) {
        painter.setPen(titleColor);
        painter.drawText(plot, Qt::AlignCenter, tr("Nothing recorded yet"));
        return;
    }
    // Built on the first paint after show() or for a new ratio, so that moving the cursor does not
    // build the columns again.
    if (!drawn_ || drawn_->first != ratio) {
        drawn_.emplace(ratio, columns(ratio));
    }
    paintSeries(painter, plot, drawn_->second, ratio);

    if (cursor_) {
        QColor line = textColor;
        line.setAlphaF(0.55);
        painter.setPen(QPen(line, 0));
        const double x = onPixel(xOf(*cursor_), ratio);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    if (hasFocus() && keyboardFocus_) {
        QPainterPath ring;
        // Inset by one point, half the width of the stroke, so that the ring is not cut off at the
        // widget's edge.
        ring.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CORNER_RADIUS, CORNER_RADIUS);
        painter.strokePath(ring, QPen(palette().color(QPalette::Highlight), 2));
    }
}

void HistoryChartView::paintSeries(QPainter& painter, const QRectF& plot,
                                   const ChartColumns& columns, qreal ratio) const {
    const QList<ChartColumns::Column>& list = columns.columns();
    // The centre of a column in points. At ratio 2, column 7 covers 3.5 to 4 from the plot's left,
    // and its centre is at 3.75.
    const auto xAt = [&](int index) {
        return plot.left() + (index + 0.5) / ratio;
    };
    // The stretches of charging, one rectangle each.
    QColor shade = NamedColors::color(u"greenIcon");
    shade.setAlphaF(SHADE_OPACITY);
    for (int index = 0; index < int(list.size());) {
        if (!list[index].charging) {
            ++index;
            continue;
        }
        const int start = index;
        // Neighbouring columns are merged because translucent rectangles with antialiased edges
        // could show seams where they meet. The loop leaves index one past the stretch, so the
        // width is index - start columns.
        while (index < int(list.size()) && list[index].charging) {
            ++index;
        }
        painter.fillRect(
            QRectF(plot.left() + start / ratio, plot.top(), (index - start) / ratio, plot.height()),
            shade);
    }

    const QColor color = NamedColors::color(kind_ == Kind::charge ? u"blueIcon" : u"yellowIcon");
    QColor fill = color;
    fill.setAlphaF(AREA_OPACITY);
    // The area under the line, a device pixel column each: crisp, and filled in one go (a fill
    // per column costs more than all of them together).
    painter.save();
    // Holds only until restore(), as the line below needs antialiasing again.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath area;
    for (int index = 0; index < int(list.size());) {
        if (!list[index].hasValue()) {
            ++index;
            continue;
        }
        // One closed outline per unbroken run of values: up from the base line, a flat step at
        // each column's high, and down again. At ratio 1, columns 3 to 5 give 1 + 3 * 2 + 1 = 8
        // points, from x = 3 to x = 6.
        QPolygonF steps{QPointF(plot.left() + index / ratio, plot.bottom())};
        for (; index < int(list.size()) && list[index].hasValue(); ++index) {
            const double top = yOf(*list[index].high, plot);
            steps << QPointF(plot.left() + index / ratio, top)
                  << QPointF(plot.left() + (index + 1) / ratio, top);
        }
        // The index is now one past the run, so its left edge is the right edge of the last
        // column.
        steps << QPointF(plot.left() + index / ratio, plot.bottom());
        area.addPolygon(steps);
        area.closeSubpath();
    }
    painter.fillPath(area, fill);
    painter.restore();
    // The line: in each column its first value, its lowest and highest (a short spike stays in
    // sight) and its last, joined to the next column unless a silence lies between.
    QList<QPolygonF> runs;
    QList<QPointF> dots;
    for (int index = 0; index < int(list.size()); ++index) {
        const ChartColumns::Column& column = list[index];
        if (!column.hasValue()) {
            continue;
        }
        const double x = xAt(index);
        // A column that is not joined starts a new run, which leaves the silence before it open.
        // The second test covers the first column with a value, as last() needs a list that is not
        // empty.
        if (!column.joined || runs.isEmpty()) {
            runs.append(QPolygonF());
        }
        QPolygonF& run = runs.last();
        // Drops a point equal to the one before it. First 20, low 10, high 30 and last 30 add
        // three points, and a column with a single value adds one.
        const auto add = [&run, x](double y) {
            if (run.isEmpty() || run.last() != QPointF(x, y)) {
                run.append(QPointF(x, y));
            }
        };
        add(yOf(*column.first, plot));
        add(yOf(*column.low, plot));
        add(yOf(*column.high, plot));
        add(yOf(*column.last, plot));
    }
    painter.setPen(QPen(color, LINE_WIDTH, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& run : runs) {
        // A polyline of one point would draw nothing, so a lone value between two silences is kept
        // as a dot.
        if (run.size() == 1) {
            dots.append(run.first());
        } else {
            painter.drawPolyline(run);
        }
    }
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    for (const QPointF& dot : dots) {
        painter.drawEllipse(dot, LINE_WIDTH, LINE_WIDTH);
    }

    // The moments the adapter was plugged in: a line across and a dot on top.
    const QColor plugged = NamedColors::color(u"greenIcon");
    for (int index = 0; index < int(list.size()); ++index) {
        if (!list[index].pluggedIn) {
            continue;
        }
        const double x = onPixel(plot.left() + index / ratio, ratio);
        painter.setPen(QPen(plugged, 1));
        // Starts 2 points down, at the centre of a dot with a radius of 2, so that the dot does
        // not rise above the plot.
        painter.drawLine(QPointF(x, plot.top() + 2), QPointF(x, plot.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(plugged);
        painter.drawEllipse(QPointF(x, plot.top() + 2), 2.0, 2.0);
    }
}

void HistoryChartView::mouseMoveEvent(QMouseEvent* event) {
    const QRectF plot = plotRect();
    const double x = event->position().x();
    // Only the horizontal position is tested, so the pointer also moves the cursor from the header
    // or the labels.
    if (!notice_.isEmpty() || x < plot.left() || x > plot.right()) {
        moveCursor(std::nullopt);
        return;
    }
    const qint64 from = now_ - spanSeconds(span_);
    // Halfway across a plot of 86400 seconds gives from + 43200, and the right edge gives now_
    // itself.
    moveCursor(from + qint64((x - plot.left()) / plot.width() * double(now_ - from)));
}

void HistoryChartView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // While the chart has focus the cursor stays, so that the keys can go on from where the
    // pointer left it.
    if (!hasFocus()) {
        moveCursor(std::nullopt);
    }
}

void HistoryChartView::keyPressEvent(QKeyEvent* event) {
    // At least one second, or the keys would do nothing where a pixel is worth less. For a span of
    // 86400 s on a plot 320 wide, a step is 270 s, and 3240 s with Shift.
    const qint64 pixel = std::max<qint64>(1, qint64(spanSeconds(span_) / plotRect().width()));
    const qint64 step = pixel * (event->modifiers() & Qt::ShiftModifier ? LONG_STEP : 1);
    // Without a cursor the arrows start from the present. Steps need no limit here, as
    // moveCursor() stops them at the ends of the span.
    const qint64 at = cursor_.value_or(now_);
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(at - step);
        return;
    case Qt::Key_Right:
        moveCursor(at + step);
        return;
    case Qt::Key_Home:
        moveCursor(now_ - spanSeconds(span_));
        return;
    case Qt::Key_End:
        moveCursor(now_);
        return;
    case Qt::Key_Escape:
        // Escape is used up only if there is a cursor to clear. Otherwise it goes to the base
        // class, so that a parent can still act on it.
        if (cursor_) {
            moveCursor(std::nullopt);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void HistoryChartView::focusInEvent(QFocusEvent* event) {
    // Focus that returns for another reason, such as the window becoming active, brings neither
    // the ring nor a cursor.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
    // A cursor already set by the pointer is kept; otherwise it starts at the present, so there is
    // a value to read out at once.
    if (keyboardFocus_ && !cursor_ && notice_.isEmpty()) {
        moveCursor(now_);
    }
    update();
}

void HistoryChartView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    keyboardFocus_ = false;
    moveCursor(std::nullopt);
    // With no cursor to clear, the call above repaints nothing, and the focus ring would stay on
    // screen.
    update();
}
