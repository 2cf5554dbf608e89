/*
 * Paints a small bar chart of battery capacity by month, with charge cycles as numbers in a row
 * underneath. The constructor keeps the newest months and fixes the size; the list does not change
 * afterwards, so each paint works from the same data. paintEvent measures its lower rows up from
 * the bottom of the box, takes the value at the bars' foot from floor(), then goes month by month,
 * leaving out the numbers a month lacks.
 */
#include "CapacityOverTimeView.h"

#include "CardTextCommonStyle.h"
#include "ChartAccessible.h"
#include "HistorySummary.h"
#include "NamedColors.h"
#include "SymbolCatalogue.h"
#include "TextStyles.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
constexpr double CORNER_RADIUS = 10;
constexpr int INSET = 10;
constexpr int HEADING_HEIGHT = 26;
constexpr int LABEL_HEIGHT = 13;
constexpr double BAR_WIDTH = 12;
} // namespace

CapacityOverTimeView::CapacityOverTimeView(const QList<HealthMonth>& months, int width,
                                           QWidget* parent)
    : QWidget(parent)
    , months_(months.mid(std::max<qsizetype>(0, months.size() - MOST_MONTHS))) {
    // Qt hands the accessibility factory a class name, so the name comes from the meta object to
    // match it exactly. Further instances only add the same name to a set.
    ChartAccessible::install(staticMetaObject.className());
    setFixedSize(width, HEIGHT);
    setAccessibleName(tr("Capacity over time"));
    setAccessibleDescription(HistorySummary::capacity(months));
}

int CapacityOverTimeView::floor() const {
    qint64 lowest = 100;
    for (const HealthMonth& month : months_) {
        if (month.maxCapacity) {
            lowest = std::min(lowest, *month.maxCapacity);
        }
    }
    // Integer division rounds down to a ten at least five points below the lowest month: 87 gives
    // 82 / 10 * 10 = 80, and 84 gives 70. Without any capacity, lowest stays 100 and the result is
    // 90. As the foot never exceeds 90, paintEvent never divides by zero in 100 - foot.
    return int(std::clamp<qint64>((lowest - 5) / 10 * 10, 0, 90));
}

void CapacityOverTimeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(OUTER_PADDING, OUTER_PADDING, -OUTER_PADDING, 0);
    QPainterPath outline;
    outline.addRoundedRect(box, CORNER_RADIUS, CORNER_RADIUS);
    // The summary box's own ground.
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, QColor(0x8E, 0x8E, 0x93));
    gradient.setColorAt(1, Qt::black);
    painter.save();
    // The opacity is set between save() and restore() so that the texts and bars painted later
    // stay opaque.
    painter.setOpacity(0.1);
    painter.fillPath(outline, gradient);
    painter.restore();

    const QColor text = CardTextCommonStyle{}.foreground().resolve();
    const QColor title = NamedColors::color(u"cardTitleColor");
    painter.setFont(CardTextCommonStyle::font(TextStyles::dashboardFontBold12()));
    painter.setPen(text);
    painter.drawText(QRectF(box.left() + INSET, box.top(), box.width() - 2 * INSET, HEADING_HEIGHT),
                     Qt::AlignLeading | Qt::AlignBottom, tr("CAPACITY OVER TIME"));

    const QFont label = TextStyles::dashboardFontSemibold9();
    painter.setFont(label);
    const double cyclesRow = box.bottom() - INSET - LABEL_HEIGHT;
    const double monthRow = cyclesRow - LABEL_HEIGHT;
    // The extra LABEL_HEIGHT leaves room for the number above a full bar. With the box from 10 to
    // 132, the bars span 55 to 94, the months start at 96 and the cycles at 109.
    const double barsTop = box.top() + HEADING_HEIGHT + 6 + LABEL_HEIGHT;
    const double barsBottom = monthRow - 2;
    // The cycles' row starts with the charge cycles card's symbol, which names it.
    const double symbol = LABEL_HEIGHT - 2;
    SymbolCatalogue::shared().draw(painter, u"arrow.clockwise",
                                   QRectF(box.left() + INSET, cyclesRow + 1, symbol, symbol),
                                   NamedColors::color(u"yellowIcon"));
    const double left = box.left() + INSET + symbol + 4;
    // Divided by MOST_MONTHS, not by the months present, so a short record keeps the same spacing
    // and fills from the left.
    const double slot = (box.right() - INSET - left) / MOST_MONTHS;
    const int foot = floor();
    const QColor bar = NamedColors::color(u"greenIcon");
    const QLocale locale;
    for (qsizetype index = 0; index < months_.size(); ++index) {
        const HealthMonth& month = months_[index];
        const double centre = left + slot * (double(index) + 0.5);
        if (month.maxCapacity) {
            // With a foot of 80, a capacity of 91 gives 11 / 20 = 0.55 of the bar area. A capacity
            // above 100 is drawn as a full bar, though its label still shows the real number.
            const double share =
                std::clamp(double(*month.maxCapacity - foot) / double(100 - foot), 0.0, 1.0);
            const double top = barsBottom - share * (barsBottom - barsTop);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(centre - BAR_WIDTH / 2, top, BAR_WIDTH, barsBottom - top),
                                 2, 2);
            painter.fillPath(shape, bar);
            painter.setPen(text);
            painter.drawText(QRectF(centre - slot / 2, top - LABEL_HEIGHT, slot, LABEL_HEIGHT),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QString::number(*month.maxCapacity));
        }
        // Set again for each month because the capacity label above switches the pen to the text
        // colour.
        painter.setPen(title);
        painter.drawText(QRectF(centre - slot / 2, monthRow, slot, LABEL_HEIGHT), Qt::AlignCenter,
                         locale.toString(month.month, QStringLiteral("MMM")));
        if (month.cycleCount) {
            painter.drawText(QRectF(centre - slot / 2, cyclesRow, slot, LABEL_HEIGHT),
                             Qt::AlignCenter, QString::number(*month.cycleCount));
        }
    }
}
