/*
 * Shows one child mockup at a time and replaces it whenever something it depends on changes. The
 * constructor, setTicks() and the settings and battery signals all lead to rebuild(), which picks
 * a mockup class from the ticks, fills it and puts it in the layout in place of the old one.
 * Charge and time come from the fixed sample of the section's state; the selected icon and the
 * battery's charging status are read live on each rebuild.
 */
#include "SettingsMBISelectedMockupView.h"

#include "BatteryData.h"
#include "IconView.h"
#include "MockupWithChargeIconView.h"
#include "MockupWithChargeTimeIconView.h"
#include "MockupWithChargeTimeView.h"
#include "MockupWithChargeView.h"
#include "MockupWithIconView.h"
#include "MockupWithTimeIconView.h"
#include "MockupWithTimeView.h"
#include "SettingsData.h"
#include "SettingsMBISample.h"

#include <QVBoxLayout>

SettingsMBISelectedMockupView::SettingsMBISelectedMockupView(bool showIcon, bool showCharge,
                                                             bool showTime,
                                                             BatteryChargingStatus status,
                                                             SettingsData& settings,
                                                             BatteryData& battery, QWidget* parent)
    : QWidget(parent)
    , showIcon_(showIcon)
    , showCharge_(showCharge)
    , showTime_(showTime)
    , status_(status)
    , settings_(settings)
    , battery_(battery) {
    auto* slot = new QVBoxLayout(this);
    slot->setContentsMargins(0, 0, 0, 0);
    // Ties the view's size to the layout's size hint, so it grows and shrinks with the mockup it
    // holds.
    slot->setSizeConstraint(QLayout::SetFixedSize);
    rebuild();
    // Only the signal of this section's own state is connected, because rebuild() reads no other
    // state's icon.
    switch (status_) {
    case BatteryChargingStatus::discharging:
        connect(&settings_, &SettingsData::dischargingIconSelectedChanged, this,
                &SettingsMBISelectedMockupView::rebuild);
        break;
    case BatteryChargingStatus::charging:
        connect(&settings_, &SettingsData::chargingIconSelectedChanged, this,
                &SettingsMBISelectedMockupView::rebuild);
        break;
    default:
        connect(&settings_, &SettingsData::chargedIconSelectedChanged, this,
                &SettingsMBISelectedMockupView::rebuild);
        break;
    }
    // The icon is drawn with the battery's actual charging status, not with status_, so a change
    // there needs a new mockup even though the section's state is fixed.
    connect(&battery_, &BatteryData::chargingStatusChanged, this,
            &SettingsMBISelectedMockupView::rebuild);
}

void SettingsMBISelectedMockupView::setTicks(bool showIcon, bool showCharge, bool showTime) {
    // The section calls this after every stored change, often with the same ticks; returning here
    // spares the mockup from being thrown away and built again.
    if (showIcon == showIcon_ && showCharge == showCharge_ && showTime == showTime_) {
        return;
    }
    showIcon_ = showIcon;
    showCharge_ = showCharge;
    showTime_ = showTime;
    rebuild();
}

void SettingsMBISelectedMockupView::rebuild() {
    const SettingsMBISample sample = SettingsMBISample::of(status_);
    // Makes a new drawable on each call and is called only in branches that show an icon; the
    // mockup built there receives ownership. The starting value of selected is replaced in every
    // case of the switch.
    const auto icon = [&]() -> std::unique_ptr<Drawable> {
        Icon selected = Icon::battery1V;
        switch (status_) {
        case BatteryChargingStatus::discharging:
            selected = settings_.dischargingIconSelected();
            break;
        case BatteryChargingStatus::charging:
            selected = settings_.chargingIconSelected();
            break;
        default:
            selected = settings_.chargedIconSelected();
            break;
        }
        return std::make_unique<IconView>(selected, sample.iconCharge, battery_.chargingStatus());
    };

    SettingsMBIMockupView* next = nullptr;
    const bool i = showIcon_;
    const bool c = showCharge_;
    // The tests run from most ticks to fewest, so a later branch can rely on the earlier ones
    // having failed. Icon and time without charge fails the first two and matches the third. The
    // last branch also takes the case of no ticks at all.
    if (sample.timeText) {
        const QString& time = *sample.timeText;
        const bool t = showTime_;
        if (i && c && t) {
            next = new MockupWithChargeTimeIconView(sample.chargeText, time, icon());
        } else if (i && c) {
            next = new MockupWithChargeIconView(sample.chargeText, icon());
        } else if (i && t) {
            next = new MockupWithTimeIconView(time, icon());
        } else if (c && t) {
            next = new MockupWithChargeTimeView(sample.chargeText, time);
        } else if (i) {
            next = new MockupWithIconView(icon());
        } else if (c) {
            next = new MockupWithChargeView(sample.chargeText);
        } else {
            next = new MockupWithTimeView(time);
        }
    } else if (i && c) {
        // Fully charged: the time is never consulted.
        next = new MockupWithChargeIconView(sample.chargeText, icon());
    } else if (i) {
        next = new MockupWithIconView(icon());
    } else {
        next = new MockupWithChargeView(sample.chargeText);
    }

    if (mockup_ != nullptr) {
        layout()->removeWidget(mockup_);
        // The old mockup is destroyed at once, so a pointer obtained from mockup() does not
        // survive a rebuild.
        delete mockup_;
    }
    mockup_ = next;
    mockup_->setParent(this);
    layout()->addWidget(mockup_);
    // A child added to a parent that is already visible starts out hidden. Before the parent is
    // first shown nothing is needed, since showing the parent shows the child too.
    if (isVisible()) {
        mockup_->show();
    }
}
