/*
 * Fills a fixed-size slot with either a picker button or a placeholder, never both. build() makes
 * the choice for the constructor and for setShowButton(). The button gets its drawing and its
 * picker from callbacks that read the settings and battery whenever they run, so both objects must
 * outlive the view. Changes to this state's icon or to the battery's status go to refreshIcon(),
 * which updates the present button without rebuilding it.
 */
#include "ChooseIconButtonView.h"

#include "BatteryData.h"
#include "IconAccessibleName.h"
#include "IconView.h"
#include "SettingsData.h"
#include "SettingsMBIChargedIconsView.h"
#include "SettingsMBIChargingIconsView.h"
#include "SettingsMBIDischargingIconsView.h"
#include "SettingsMBIEmptyPopoverButtonView.h"
#include "SettingsMBIPopoverButtonView.h"
#include "SettingsMBISample.h"

#include <QHBoxLayout>

namespace {

// A status other than discharging or charging counts as charged. The other switches here divide
// the states the same way, so change them together.
Icon selectedIcon(SettingsData& settings, BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return settings.dischargingIconSelected();
    case BatteryChargingStatus::charging:
        return settings.chargingIconSelected();
    default:
        return settings.chargedIconSelected();
    }
}

} // namespace

ChooseIconButtonView::ChooseIconButtonView(bool showButton, BatteryChargingStatus chargingStatus,
                                           SettingsData& settings, BatteryData& battery,
                                           QWidget* parent)
    : QWidget(parent)
    , showButton_(showButton)
    , chargingStatus_(chargingStatus)
    , settings_(settings)
    , battery_(battery) {
    setFixedSize(SettingsMBIPopoverButtonView::SIZE);
    auto* slot = new QHBoxLayout(this);
    slot->setContentsMargins(0, 0, 0, 0);
    // build() adds to layout(), so the layout has to be installed first.
    build();
    // Listens only to the setting of its own state; choosing an icon for another state does not
    // redraw this one.
    switch (chargingStatus_) {
    case BatteryChargingStatus::discharging:
        connect(&settings_, &SettingsData::dischargingIconSelectedChanged, this,
                &ChooseIconButtonView::refreshIcon);
        break;
    case BatteryChargingStatus::charging:
        connect(&settings_, &SettingsData::chargingIconSelectedChanged, this,
                &ChooseIconButtonView::refreshIcon);
        break;
    default:
        connect(&settings_, &SettingsData::chargedIconSelectedChanged, this,
                &ChooseIconButtonView::refreshIcon);
        break;
    }
    // The drawing also takes the battery's live status, so it can change although chargingStatus_
    // stays fixed.
    connect(&battery_, &BatteryData::chargingStatusChanged, this,
            &ChooseIconButtonView::refreshIcon);
}

void ChooseIconButtonView::setShowButton(bool show) {
    if (show == showButton_) {
        return;
    }
    showButton_ = show;
    build();
}

void ChooseIconButtonView::build() {
    // deleteLater() keeps the old widget alive until the event loop runs, so it is taken out of
    // the layout and hidden at once; otherwise old and new could share the slot for a moment.
    for (QWidget* old : {static_cast<QWidget*>(button_), static_cast<QWidget*>(placeholder_)}) {
        if (old != nullptr) {
            layout()->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    }
    button_ = nullptr;
    placeholder_ = nullptr;
    if (!showButton_) {
        placeholder_ = new SettingsMBIEmptyPopoverButtonView(this);
        layout()->addWidget(placeholder_);
        // Needed when swapping on screen. During construction the view is not visible yet, and
        // showing it later shows its children.
        if (isVisible()) {
            placeholder_->show();
        }
        return;
    }
    button_ = new SettingsMBIPopoverButtonView(
        [this]() -> std::unique_ptr<Drawable> {
            // Icon and sample charge follow the state this view stands for; the last argument is
            // the battery's actual status.
            return std::make_unique<IconView>(selectedIcon(settings_, chargingStatus_),
                                              SettingsMBISample::of(chargingStatus_).iconCharge,
                                              battery_.chargingStatus());
        },
        [this]() -> QWidget* {
            switch (chargingStatus_) {
            case BatteryChargingStatus::discharging:
                return new SettingsMBIDischargingIconsView(settings_, battery_);
            case BatteryChargingStatus::charging:
                return new SettingsMBIChargingIconsView(settings_, battery_);
            default:
                return new SettingsMBIChargedIconsView(settings_, battery_);
            }
        },
        this);
    switch (chargingStatus_) {
    case BatteryChargingStatus::discharging:
        button_->setAccessibleName(tr("Choose icon when discharging"));
        break;
    case BatteryChargingStatus::charging:
        button_->setAccessibleName(tr("Choose icon when charging"));
        break;
    default:
        button_->setAccessibleName(tr("Choose icon when fully charged"));
        break;
    }
    button_->setAccessibleDescription(iconAccessibleName(selectedIcon(settings_, chargingStatus_)));
    layout()->addWidget(button_);
    if (isVisible()) {
        button_->show();
    }
}

void ChooseIconButtonView::refreshIcon() {
    // With the placeholder in place there is nothing to update; build() reads the current icon
    // when the button returns.
    if (button_ != nullptr) {
        button_->refreshIcon();
        button_->setAccessibleDescription(
            iconAccessibleName(selectedIcon(settings_, chargingStatus_)));
    }
}
