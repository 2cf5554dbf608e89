#include "SettingsBatteryView.h"

#include "BatteryWarningsView.h"
#include "ChargeLimitView.h"
#include "NamedColors.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

SettingsBatteryView::SettingsBatteryView(const SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , scroll_(new QScrollArea(this)) {
    setFixedSize(SIZE);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // The sections lie on the page's own background; the bar shows only where they do not fit
    // (every note of both sections at once, in a large font).
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Until the page is shown its area has no size yet, and a bar would show in a picture of it.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    stack_ = new QVBoxLayout(content);
    stack_->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    stack_->setSpacing(SECTION_GAP);
    stack_->addStretch(1);
    scroll_->setWidget(content);
    page->addWidget(scroll_);

    warnings_ = new BatteryWarningsView(services.defaults, services.power);
    addSection(warnings_);
    if (services.chargeLimit != nullptr) {
        chargeLimit_ = new ChargeLimitView(*services.chargeLimit);
        addSection(chargeLimit_);
    }
}

void SettingsBatteryView::addSection(QWidget* section) {
    // Above the stretch that keeps the sections at the top.
    stack_->insertWidget(stack_->count() - 1, section);
    sections_.append(section);
}

bool SettingsBatteryView::scrolls() const {
    return scroll_->verticalScrollBar()->isVisible();
}

void SettingsBatteryView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void SettingsBatteryView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
