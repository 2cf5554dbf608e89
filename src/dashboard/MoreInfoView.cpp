/*
 * Stacks the content of a popover from top to bottom in the order of the add calls, each of which
 * returns the view for chaining. The layout makes every added widget a child of the view, which
 * thereby owns it. finish closes the sequence by turning the content into a fixed size.
 */
#include "MoreInfoView.h"

#include "InlineEmphasis.h"
#include "MoreInfoSummaryView.h"
#include "NamedColors.h"
#include "TextStyles.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

MoreInfoView::MoreInfoView(int width, QWidget* parent) : QWidget(parent), width_(width) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(DEFAULT_SPACING);
}

QLabel* MoreInfoView::makeText(const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(InlineEmphasis::toRichText(text));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // Top alignment is added to whatever the caller asks for, so text in a label taller than
    // needed starts at its top edge.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(TextStyles::dashboardFontRegular12());
    // Assistive technologies get the text without emphasis markers or rich-text tags.
    label->setAccessibleName(InlineEmphasis::plainText(text));
    return label;
}

QWidget* MoreInfoView::makeDivider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    QPalette colours = line->palette();
    QColor colour = NamedColors::color(u"greyIcon");
    colour.setAlphaF(0.4);
    colours.setColor(QPalette::Window, colour);
    line->setPalette(colours);
    // Without this, a plain child widget would not paint the palette's Window colour and the line
    // would stay invisible.
    line->setAutoFillBackground(true);
    return line;
}

MoreInfoView& MoreInfoView::addText(const QString& text, QMargins padding,
                                    Qt::Alignment alignment) {
    QLabel* label = makeText(text, alignment);
    // As margins of the label, the padding counts in the height it reports for a given width, on
    // which finish relies.
    label->setContentsMargins(padding);
    layout()->addWidget(label);
    texts_.append(text);
    return *this;
}

MoreInfoView& MoreInfoView::addDivider() {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(TEXT_PADDING, 0, TEXT_PADDING, 0);
    row->addWidget(makeDivider());
    // addLayout belongs to the box layout, not to QLayout, so the cast relies on the constructor
    // having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    return *this;
}

MoreInfoView& MoreInfoView::addSummary(MoreInfoSummaryView* summary) {
    summary_ = summary;
    layout()->addWidget(summary);
    return *this;
}

MoreInfoView& MoreInfoView::addWidget(QWidget* widget) {
    layout()->addWidget(widget);
    return *this;
}

MoreInfoView& MoreInfoView::finish() {
    // Wrapped labels grow taller as the width shrinks, so the height is asked for at exactly
    // width_. Anything added later is not included.
    setFixedSize(width_, layout()->heightForWidth(width_));
    return *this;
}
