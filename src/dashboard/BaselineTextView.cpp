/*
 * Measures and paints rows of mixed fonts so that the texts of a row share a baseline. The
 * constructor settles the fonts and fixes the height from them; painting then derives baselines
 * and horizontal positions from the same measurements. The rows do not change after construction,
 * so the height stays valid.
 */
#include "BaselineTextView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

// The tallest run sets the row's ascent, which puts smaller runs on its baseline. A row without
// runs gives 0.
double ascent(const BaselineTextView::Row& row) {
    double value = 0;
    for (const auto& run : row.runs) {
        value = std::max(value, QFontMetricsF(run.font).ascent());
    }
    return value;
}

double descent(const BaselineTextView::Row& row) {
    double value = 0;
    for (const auto& run : row.runs) {
        value = std::max(value, QFontMetricsF(run.font).descent());
    }
    return value;
}

} // namespace

BaselineTextView::BaselineTextView(QList<Row> rows, double rowSpacing, Padding padding,
                                   std::optional<CardColor> color, QWidget* parent)
    : QWidget(parent)
    , rows_(std::move(rows))
    , rowSpacing_(rowSpacing)
    , padding_(padding)
    , color_(std::move(color)) {
    // Fonts are adjusted before anything is measured, so that widths and painting agree.
    for (Row& row : rows_) {
        for (Run& run : row.runs) {
            run.font = CardTextCommonStyle::font(run.font);
        }
    }
    // Clicks fall through to the card beneath, which handles taps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(static_cast<int>(std::ceil(contentHeight() + padding_.bottom)));
}

QString BaselineTextView::text() const {
    QStringList lines;
    for (const Row& row : rows_) {
        QString line;
        for (const Run& run : row.runs) {
            line += run.text;
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

double BaselineTextView::rowWidth(const Row& row) const {
    double width = 0;
    for (const Run& run : row.runs) {
        width += QFontMetricsF(run.font).horizontalAdvance(run.text) + run.trailingPadding;
    }
    // Spacing goes between runs: widths 7 and 20 with paddings 1 and 0 and a spacing of 3 give 31.
    // The clamp keeps an empty row at 0.
    return width + row.spacing * std::max<qsizetype>(0, row.runs.size() - 1);
}

double BaselineTextView::contentHeight() const {
    double height = 0;
    for (const Row& row : rows_) {
        height += ascent(row) + descent(row);
    }
    return height + rowSpacing_ * std::max<qsizetype>(0, rows_.size() - 1);
}

QList<double> BaselineTextView::baselines() const {
    QList<double> result;
    // Rows are anchored to the bottom, so any spare height lies above them. Two rows of ascent 10
    // and descent 3, spacing -2 and bottom padding 7 need 24 + 7 = 31; top starts at 0 and the
    // baselines are 10 and 21.
    double top = height() - padding_.bottom - contentHeight();
    for (const Row& row : rows_) {
        result.append(top + ascent(row));
        top += ascent(row) + descent(row) + rowSpacing_;
    }
    return result;
}

void BaselineTextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color().resolve());
    const QList<double> rowBaselines = baselines();
    const double available = width() - 2 * padding_.sides;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // A row wider than the available space gets a negative offset and overhangs both sides
        // equally.
        double x = padding_.sides + (available - rowWidth(row)) / 2;
        for (const Run& run : row.runs) {
            painter.setFont(run.font);
            painter.drawText(QPointF(x, rowBaselines[i]), run.text);
            // This step has to match the sums in rowWidth, or the row is no longer centred.
            x += QFontMetricsF(run.font).horizontalAdvance(run.text) + run.trailingPadding +
                 row.spacing;
        }
    }
}
