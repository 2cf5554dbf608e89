#include "SettingsBatteryView.h"

#include "ChargeLimitView.h"
#include "NamedColors.h"

#include <QPainter>
#include <QVBoxLayout>

SettingsBatteryView::SettingsBatteryView(const SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , stack_(new QVBoxLayout(this)) {
    setFixedSize(SIZE);
    stack_->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    stack_->setSpacing(SECTION_GAP);
    stack_->addStretch(1);
    if (services.chargeLimit != nullptr) {
        chargeLimit_ = new ChargeLimitView(*services.chargeLimit);
        addSection(chargeLimit_);
    }
}

void SettingsBatteryView::addSection(QWidget* section) {
    section->setParent(this);
    // Above the stretch that keeps the sections at the top.
    stack_->insertWidget(stack_->count() - 1, section);
    sections_.append(section);
}

void SettingsBatteryView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
