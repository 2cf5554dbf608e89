/*
 * Paints and lays out a summary box in three layers. The widget's own paintEvent fills the rounded
 * background, the child widgets in the layout put the heading, divider and text on it, and a
 * further child outside the layout draws the watermark over them. Background and watermark both
 * take their place from boxRect(), so they keep to the same rounded outline at any size. The
 * watermark child follows the widget's size through resizeEvent, since no layout places it.
 */
#include "MoreInfoSummaryView.h"

#include "CardTextCommonStyle.h"
#include "MoreInfoView.h"
#include "SymbolCatalogue.h"
#include "SymbolImageView.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Shared by the background's fill and the watermark's clip, so the symbol is cut off exactly at
// the box's corners.
QPainterPath roundedBox(const QRectF& box) {
    QPainterPath path;
    path.addRoundedRect(box, MoreInfoSummaryView::CORNER_RADIUS,
                        MoreInfoSummaryView::CORNER_RADIUS);
    return path;
}

// Draws the watermark over the box's texts; it takes no input.
class Watermark : public QWidget {
public:
    // The summary becomes the Qt parent and so deletes this child, which keeps the reference
    // valid. The child covers the texts entirely, so without the attribute it would take the mouse
    // events meant for them.
    explicit Watermark(MoreInfoSummaryView& summary) : QWidget(&summary), summary_(summary) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The summary's rectangles can be used here unchanged because this child has the summary's
        // own geometry, with the same origin.
        painter.setClipPath(roundedBox(summary_.boxRect()));
        painter.setOpacity(MoreInfoSummaryView::WATERMARK_OPACITY);
        SymbolCatalogue::shared().draw(painter, summary_.imageName(), summary_.watermarkRect(),
                                       summary_.imageColor().resolve());
    }

private:
    MoreInfoSummaryView& summary_;
};

} // namespace

MoreInfoSummaryView::MoreInfoSummaryView(QString summary, QString imageName, CardColor imageColor,
                                         QWidget* parent)
    : QWidget(parent)
    , summary_(std::move(summary))
    , imageName_(std::move(imageName))
    , imageColor_(std::move(imageColor)) {
    // The widgets below are made without a parent; they get this one when their layout is attached
    // to the stack. The string arguments have been moved from by now, so the body must read the
    // members.
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(OUTER_PADDING, OUTER_PADDING, OUTER_PADDING, OUTER_PADDING);
    stack->setSpacing(MoreInfoView::DEFAULT_SPACING);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 10, 0, 0);
    header->setSpacing(MoreInfoView::DEFAULT_SPACING);
    header->addWidget(new SymbolImageView(imageName_, 16, imageColor_));
    auto* heading = new QLabel(tr("YOUR BATTERY"));
    heading->setFont(CardTextCommonStyle::font(TextStyles::dashboardFontBold12()));
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, CardTextCommonStyle{}.foreground().resolve());
    heading->setPalette(headingPalette);
    // The stretch of 1 gives the heading the rest of the row, which keeps the symbol at the
    // leading edge.
    header->addWidget(heading, 1, Qt::AlignLeading | Qt::AlignVCenter);
    stack->addLayout(header);

    auto* divider = new QHBoxLayout;
    divider->setContentsMargins(10, 0, 10, 0);
    divider->addWidget(MoreInfoView::makeDivider());
    stack->addLayout(divider);

    auto* text = MoreInfoView::makeText(summary_, Qt::AlignLeading);
    text->setContentsMargins(10, 10, 10, 10);
    stack->addWidget(text);

    // Made last and raised, so that it paints over the texts.
    watermark_ = new Watermark(*this);
    watermark_->raise();
}

QRectF MoreInfoSummaryView::boxRect() const {
    return QRectF(rect()).adjusted(OUTER_PADDING, OUTER_PADDING, -OUTER_PADDING, -OUTER_PADDING);
}

QRectF MoreInfoSummaryView::watermarkRect() const {
    const QRectF box = boxRect();
    // The symbol is a square as high as the box, starting 0.9 of its side before the box's right
    // edge and 10 below its top. For a box at (10, 10) of 180 by 100 it starts at (100, 20) and
    // ends at (200, 120), so the clip cuts 10 off its right and bottom.
    const double side = box.height();
    return {box.left() + box.width() - 0.9 * side, box.top() + 10, side, side};
}

void MoreInfoSummaryView::resizeEvent(QResizeEvent*) {
    watermark_->setGeometry(rect());
}

void MoreInfoSummaryView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, QColor(0x8E, 0x8E, 0x93));
    gradient.setColorAt(1, Qt::black);
    painter.setOpacity(0.1);
    painter.fillPath(roundedBox(box), gradient);
}
