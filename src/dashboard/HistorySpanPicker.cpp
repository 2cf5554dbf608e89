/*
 * Builds a row of radio buttons in one exclusive group and turns a change of the checked one into
 * a spanChosen signal. The constructor checks the starting segment before connecting to it, so
 * opening the picker announces nothing. Painting here lays down just the rounded track; the
 * segments draw themselves on top.
 */
#include "HistorySpanPicker.h"

#include "HistorySpanSegment.h"
#include "NamedColors.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

HistorySpanPicker::HistorySpanPicker(HistorySpan span, QWidget* parent)
    : QWidget(parent)
    , span_(span)
    , group_(new QButtonGroup(this)) {
    setFixedHeight(HEIGHT);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const struct {
        HistorySpan span;
        QString label;
        QString name;
    } segments[] = {
        {HistorySpan::day, tr("24 h"), tr("Last 24 hours")},
        {HistorySpan::week, tr("7 d"), tr("Last 7 days")},
        {HistorySpan::month, tr("30 d"), tr("Last 30 days")},
    };
    for (const auto& segment : segments) {
        auto* button = new HistorySpanSegment(segment.label, segment.name, this);
        button->setChecked(segment.span == span_);
        group_->addButton(button);
        row->addWidget(button, 1);
        buttons_[segment.span] = button;
        // toggled, not clicked: the arrow keys and assistive technologies choose without a click.
        connect(button, &QAbstractButton::toggled, this, [this, chosen = segment.span](bool on) {
            // One choice toggles two buttons, the old one off and the new one on; the off half is
            // dropped here.
            if (on && chosen != span_) {
                // Set before the signal, so a slot that asks span() reads the new choice.
                span_ = chosen;
                Q_EMIT spanChosen(chosen);
            }
        });
    }
}

void HistorySpanPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), CORNER_RADIUS, CORNER_RADIUS);
    painter.fillPath(track, NamedColors::color(u"cardColor"));
}
