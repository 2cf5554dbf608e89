/*
 * Shows the preview of the status item for one charging state and keeps a caption for it. Whatever
 * affects the picture, be it the ticks, the icon selected for the state, the battery's charging
 * status or the host's form, leads to rebuild(), which replaces the mockup widget as a whole
 * instead of updating it. The caption is worked out in the same pass, because it depends on which
 * elements the host form had room to draw, and captionChanged is emitted only when the text
 * differs.
 */
#include "SettingsMBISelectedMockupView.h"

#include "BatteryData.h"
#include "IconView.h"
#include "MenuBarHostFormView.h"
#include "MenuBarItemSelectedItemView.h"
#include "SettingsData.h"
#include "SettingsMBIMockupView.h"
#include "SettingsMBISample.h"
#include "StatusItem.h"

#include <QVBoxLayout>

SettingsMBISelectedMockupView::SettingsMBISelectedMockupView(
    bool showIcon, bool showCharge, bool showTime, BatteryChargingStatus status,
    SettingsData& settings, BatteryData& battery, StatusItem* statusItem, QWidget* parent)
    : QWidget(parent)
    , showIcon_(showIcon)
    , showCharge_(showCharge)
    , showTime_(showTime)
    , status_(status)
    , settings_(settings)
    , battery_(battery)
    , statusItem_(statusItem) {
    auto* slot = new QVBoxLayout(this);
    slot->setContentsMargins(0, 0, 0, 0);
    // Keeps this view exactly as large as the mockup it holds.
    slot->setSizeConstraint(QLayout::SetFixedSize);
    rebuild();
    // Only the selection for this state is followed; choosing an icon for another state can't
    // alter this picture.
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
    connect(&battery_, &BatteryData::chargingStatusChanged, this,
            &SettingsMBISelectedMockupView::rebuild);
    if (statusItem_ != nullptr) {
        connect(statusItem_, &StatusItem::hostFormChanged, this,
                &SettingsMBISelectedMockupView::rebuild);
    }
}

void SettingsMBISelectedMockupView::setTicks(bool showIcon, bool showCharge, bool showTime) {
    // The section passes its ticks on each refresh, changed or not, and a rebuild creates a new
    // widget.
    if (showIcon == showIcon_ && showCharge == showCharge_ && showTime == showTime_) {
        return;
    }
    showIcon_ = showIcon;
    showCharge_ = showCharge;
    showTime_ = showTime;
    rebuild();
}

QString SettingsMBISelectedMockupView::caption() const {
    return caption_;
}

// Compares what was asked for with what was drawn. With charge and time asked for and only the
// charge drawn, the result names the time; with nothing left out it is empty. A missing icon is
// not reported.
QString SettingsMBISelectedMockupView::leftOutNote(const MenuBarElements& shown,
                                                   const MenuBarElements& drawn) {
    const bool charge = shown.charge && !drawn.charge;
    const bool time = shown.time && !drawn.time;
    if (charge && time) {
        return tr("The charge and the time are shown in the tool tip");
    }
    if (charge) {
        return tr("The charge is shown in the tool tip");
    }
    if (time) {
        return tr("The time is shown in the tool tip");
    }
    return {};
}

void SettingsMBISelectedMockupView::rebuild() {
    const SettingsMBISample sample = SettingsMBISample::of(status_);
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
    const MenuBarElements shown = MenuBarItemSelectedItemView::elementsFor(
        status_, showIcon_, showCharge_, showTime_, sample.chargeText,
        sample.timeText.value_or(QString()));
    // Without a status item the preview falls back to a square form, the default cell size and no
    // label font.
    const StatusItemForm form =
        statusItem_ != nullptr ? statusItem_->hostForm() : StatusItemForm::square;
    const int cell =
        statusItem_ != nullptr ? statusItem_->hostCellPixels() : StatusItem::DEFAULT_CELL_PIXELS;
    // The selected icon and the sample charge belong to this section's state, but the charging
    // status handed to the icon is the battery's present one, which is why a change of it also
    // rebuilds.
    auto itemView = std::make_unique<MenuBarHostFormView>(
        shown, std::make_unique<IconView>(selected, sample.iconCharge, battery_.chargingStatus()),
        form, cell, devicePixelRatioF(),
        statusItem_ != nullptr ? statusItem_->hostLabelFont() : std::nullopt);
    // Has to be read before the item view is moved into the mockup below.
    const QString note = leftOutNote(shown, itemView->drawn());

    auto* next = new SettingsMBIMockupView(std::move(itemView), this);
    if (mockup_ != nullptr) {
        // The old mockup goes before the new one is added, so the layout never holds two and the
        // view's size doesn't jump.
        layout()->removeWidget(mockup_);
        delete mockup_;
    }
    mockup_ = next;
    layout()->addWidget(mockup_);
    // A widget added to a parent already on screen isn't visible at once by itself. During
    // construction the parent is still hidden, and the mockup appears along with it.
    if (isVisible()) {
        mockup_->show();
    }

    // The note goes on a second line under the sample's own caption.
    const QString caption = note.isEmpty() ? sample.caption : sample.caption + u'\n' + note;
    if (caption != caption_) {
        caption_ = caption;
        Q_EMIT captionChanged(caption_);
    }
}
