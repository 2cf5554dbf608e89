#include "SectionTitleView.h"

#include "NamedColors.h"
#include "TextStyles.h"

#include <QPainter>

namespace {

// The label holds the 5 points below the text as its margin; the 5 points above are taken from
// its slot.
constexpr int SLOT_ADJUSTMENT = SectionTitleView::TOP_PADDING;

QSize slot(QSize size) {
    return {size.width(), size.height() + SLOT_ADJUSTMENT};
}

} // namespace

SectionTitleView::SectionTitleView(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFont(TextStyles::settingsFontBold14());
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setContentsMargins(0, 0, 0, BOTTOM_PADDING);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor SectionTitleView::color() {
    return NamedColors::color(u"settingsRectTextTitle");
}

// Drawn in the named colour of the appearance in force at each paint, so that a change of theme
// while the page is shown reaches the title too (a palette of its own would not follow).
void SectionTitleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color());
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

QSize SectionTitleItem::sizeHint() const {
    return slot(QWidgetItem::sizeHint());
}

QSize SectionTitleItem::minimumSize() const {
    return slot(QWidgetItem::minimumSize());
}

QSize SectionTitleItem::maximumSize() const {
    return slot(QWidgetItem::maximumSize());
}

void SectionTitleItem::setGeometry(const QRect& rect) {
    // Straight to the widget: the item's own sizes are the slot's, not the title's.
    if (!isEmpty()) {
        widget()->setGeometry(rect.adjusted(0, SectionTitleView::TOP_PADDING, 0, 0));
    }
}

QLayoutItem* sectionTitleStyle(const QString& text, QWidget& card) {
    return new SectionTitleItem(new SectionTitleView(text, &card));
}
