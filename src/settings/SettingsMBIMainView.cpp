#include "SettingsMBIMainView.h"

#include "BatteryDataProvider.h"
#include "MenuBarItemProvider.h"
#include "NamedColors.h"
#include "PreferenceKeys.h"
#include "SettingsData.h"
#include "SettingsMBISectionView.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The column inside the scroll area, on the page's background.
class PageColumn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
    }
};

} // namespace

SettingsMBIMainView::SettingsMBIMainView(QWidget* parent)
    : SettingsMBIMainView(SettingsData::shared(), BatteryDataProvider::shared().data(),
                          MenuBarItemProvider::shared().statusItem(), parent) {}

SettingsMBIMainView::SettingsMBIMainView(SettingsData& settings, BatteryData& battery,
                                         StatusItem* statusItem, QWidget* parent)
    : QWidget(parent) {
    setFixedSize(SIZE);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The indicator is always there, so that the user sees at once that the page goes on.
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea_->viewport()->setAutoFillBackground(false);
    page->addWidget(scrollArea_);

    auto* column = new PageColumn;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    stack->setSpacing(SPACING);
    discharging_ = new SettingsMBISectionView(BatteryChargingStatus::discharging,
                                              {PreferenceKeys::showIconWhenDischarging,
                                               PreferenceKeys::showChargeWhenDischarging,
                                               &PreferenceKeys::showTimeWhenDischarging},
                                              settings, battery, statusItem, column);
    charging_ = new SettingsMBISectionView(BatteryChargingStatus::charging,
                                           {PreferenceKeys::showIconWhenCharging,
                                            PreferenceKeys::showChargeWhenCharging,
                                            &PreferenceKeys::showTimeWhenCharging},
                                           settings, battery, statusItem, column);
    // Fully charged there is no time to show: "showTimeWhenCharged" is never offered.
    charged_ = new SettingsMBISectionView(
        BatteryChargingStatus::charged,
        {PreferenceKeys::showIconWhenCharged, PreferenceKeys::showChargeWhenCharged, nullptr},
        settings, battery, statusItem, column);
    // The cards' width is known before the first layout: the page's, less the scroll bar and the
    // padding. The wrapped explanations get their heights from it, so that the first frame is
    // laid out right.
    const int cardWidth =
        SIZE.width() - scrollArea_->verticalScrollBar()->sizeHint().width() - 2 * PADDING;
    for (SettingsMBISectionView* section : {discharging_, charging_, charged_}) {
        section->fitExplanation(cardWidth);
        stack->addWidget(section);
    }
    stack->addStretch(1);
    scrollArea_->setWidget(column);
}

void SettingsMBIMainView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
