/*
 * Decides from the battery model and the preferences which of icon, charge and time appear, and
 * builds the drawable for them. elements() makes that choice, and both picture() and body() start
 * from it, so what a host compares and what it draws agree. Preference reads are kept until the
 * suite reports a write. A measured width goes to the settings through applyWidthRule(); when the
 * stored value really changes, the settings' notification comes back here and ends in a queued
 * updateRequested().
 */
#include "MenuBarItemSelectedItemView.h"

#include "BatteryData.h"
#include "IconCharge.h"
#include "IconView.h"
#include "MenuBarBatteryFaultView.h"
#include "MenuBarChargeIconView.h"
#include "MenuBarChargeTimeIconView.h"
#include "MenuBarContentImage.h"
#include "MenuBarPicture.h"
#include "MenuBarTimeIconView.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SettingsData.h"

#include <cmath>

namespace {

// The charged layouts show this in place of the charge.
const QString FULL_CHARGE = QStringLiteral("100");

// Holds references, so choosing the set for a state reads no preference yet; shows() does that.
struct ShowKeys {
    const PreferenceKey<bool>& icon;
    const PreferenceKey<bool>& charge;
    const PreferenceKey<bool>& time;
};

// Tells the writes that can change the layout from the suite's other ones, such as those that
// store the width. A new show key has to be added here too, or changing it would not redraw the
// item.
bool isShowKey(const QString& key) {
    for (const auto* show :
         {&PreferenceKeys::showIconWhenDischarging, &PreferenceKeys::showChargeWhenDischarging,
          &PreferenceKeys::showTimeWhenDischarging, &PreferenceKeys::showIconWhenCharging,
          &PreferenceKeys::showChargeWhenCharging, &PreferenceKeys::showTimeWhenCharging,
          &PreferenceKeys::showIconWhenCharged, &PreferenceKeys::showChargeWhenCharged,
          &PreferenceKeys::showTimeWhenCharged}) {
        if (key == QLatin1String(show->name)) {
            return true;
        }
    }
    return false;
}

} // namespace

MenuBarItemSelectedItemView::MenuBarItemSelectedItemView(BatteryData& data,
                                                         bool batteryServiceConnected,
                                                         SettingsData& settings,
                                                         PreferenceSuite& defaults, QObject* parent)
    : QObject(parent)
    , data_(data)
    , batteryServiceConnected_(batteryServiceConnected)
    , settings_(settings)
    , defaults_(defaults)
    , lastStatusItemWidth_(settings.statusItemWidth()) {
    const auto changed = [this] {
        Q_EMIT contentChanged();
    };
    // Drops everything kept, whichever key was written, so no mapping from key names to kept
    // values has to be maintained.
    const auto forget = [this] {
        showKeys_.clear();
        for (std::optional<Icon>& icon : selected_) {
            icon.reset();
        }
    };
    // Every write, the settings' icon choices too, goes through the suite: whatever it says
    // changed is read again.
    connect(&defaults_, &PreferenceSuite::changed, this, forget);
    connect(&data_, &BatteryData::chargingStatusChanged, this, changed);
    connect(&data_, &BatteryData::chargeChanged, this, changed);
    connect(&data_, &BatteryData::timeRemainingChanged, this, changed);
    connect(&settings_, &SettingsData::dischargingIconSelectedChanged, this, changed);
    connect(&settings_, &SettingsData::chargingIconSelectedChanged, this, changed);
    connect(&settings_, &SettingsData::chargedIconSelectedChanged, this, changed);
    // Connected after forget on the same signal. Qt calls slots in the order they were connected,
    // so a listener that reads the elements straight away gets the new values.
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        if (isShowKey(key)) {
            Q_EMIT contentChanged();
        }
    });
    connect(&settings_, &SettingsData::statusItemWidthChanged, this,
            &MenuBarItemSelectedItemView::onStatusItemWidthChanged);
}

Icon MenuBarItemSelectedItemView::selectedIcon() const {
    // Slot 2 and the charged icon are the starting choice, which the default case leaves in place:
    // charged, finishing the charge and unknown share them.
    std::optional<Icon>* kept = &selected_[2];
    Icon (SettingsData::*read)() = &SettingsData::chargedIconSelected;
    switch (data_.chargingStatus()) {
    case BatteryChargingStatus::discharging:
        kept = &selected_[0];
        read = &SettingsData::dischargingIconSelected;
        break;
    case BatteryChargingStatus::charging:
        kept = &selected_[1];
        read = &SettingsData::chargingIconSelected;
        break;
    default:
        break;
    }
    if (!*kept) {
        // Read first, then kept: a read that repairs the stored choice writes it, which clears
        // what is kept.
        const Icon icon = (settings_.*read)();
        *kept = icon;
    }
    return **kept;
}

bool MenuBarItemSelectedItemView::shows(const PreferenceKey<bool>& key) const {
    // Keys are told apart by address, not by name, so a key passed here has to be a lasting object
    // like those in PreferenceKeys; a copy would get an entry of its own.
    const auto found = showKeys_.constFind(&key);
    if (found != showKeys_.constEnd()) {
        return *found;
    }
    const bool value = *defaults_.read(key);
    showKeys_.insert(&key, value);
    return value;
}

std::unique_ptr<Drawable> MenuBarItemSelectedItemView::iconDrawable() const {
    const BatteryChargingStatus status = data_.chargingStatus();
    // The fault view takes the place of the selected icon, and picture() leaves the selection out
    // in the same case. The two conditions have to stay alike, or a comparison could miss a change
    // in the drawing.
    if (!batteryServiceConnected_) {
        return std::make_unique<MenuBarBatteryFaultView>(iconCharge(data_), status);
    }
    return std::make_unique<IconView>(selectedIcon(), iconCharge(data_), status);
}

// A value to compare, not to draw. Clearing the hidden texts means that with the time hidden, 4:29
// turning to 4:28 gives an equal picture and no redraw.
MenuBarPicture MenuBarItemSelectedItemView::picture() const {
    MenuBarPicture picture;
    picture.elements = elements();
    // Texts that are not shown do not count.
    if (!picture.elements.charge) {
        picture.elements.chargeText.clear();
    }
    if (!picture.elements.time) {
        picture.elements.timeText.clear();
    }
    picture.status = data_.chargingStatus();
    if (picture.elements.icon) {
        picture.icon = MenuBarPicture::DrawnIcon{
            batteryServiceConnected_ ? std::optional(selectedIcon()) : std::nullopt,
            iconCharge(data_), picture.status};
    }
    return picture;
}

// With a known charge of 37 while discharging, and only the charge chosen, the result shows "37".
// Both texts are filled in whether shown or not, so a reader has to look at the flags first.
MenuBarElements MenuBarItemSelectedItemView::elements() const {
    const BatteryChargingStatus status = data_.chargingStatus();
    const QString charge = data_.charge() ? QString::number(*data_.charge()) : QStringLiteral("??");
    const QString time = data_.hoursText() + QLatin1Char(':') + data_.minutesText();
    if (status == BatteryChargingStatus::charging || status == BatteryChargingStatus::discharging) {
        const bool discharging = status == BatteryChargingStatus::discharging;
        const ShowKeys keys = discharging ? ShowKeys{PreferenceKeys::showIconWhenDischarging,
                                                     PreferenceKeys::showChargeWhenDischarging,
                                                     PreferenceKeys::showTimeWhenDischarging}
                                          : ShowKeys{PreferenceKeys::showIconWhenCharging,
                                                     PreferenceKeys::showChargeWhenCharging,
                                                     PreferenceKeys::showTimeWhenCharging};
        return elementsFor(status, shows(keys.icon), shows(keys.charge), shows(keys.time), charge,
                           time);
    }
    // Charged, finishing the charge or not known yet: never a time. A connected battery whose
    // state is not known yet reads as full; without a battery service there is nothing to
    // read, and the charge says so. The charge key is read only where the icon is shown.
    const bool icon = shows(PreferenceKeys::showIconWhenCharged);
    // With the icon hidden the charge is passed as false, yet elementsFor() turns it on: a
    // connected, charged battery then shows "100" rather than nothing.
    return elementsFor(status, icon, icon && shows(PreferenceKeys::showChargeWhenCharged), false,
                       batteryServiceConnected_ ? FULL_CHARGE : charge, time);
}

// At least one element is set in the result, whatever the choices. With all three off, a
// discharging battery shows its time and a charged one its charge. body() relies on this for its
// last case.
MenuBarElements MenuBarItemSelectedItemView::elementsFor(BatteryChargingStatus status, bool icon,
                                                         bool charge, bool time,
                                                         const QString& chargeText,
                                                         const QString& timeText) {
    MenuBarElements shown;
    shown.chargeText = chargeText;
    shown.timeText = timeText;
    shown.icon = icon;
    if (status == BatteryChargingStatus::charging || status == BatteryChargingStatus::discharging) {
        shown.charge = charge;
        shown.time = time || (!icon && !charge);
    } else {
        // The time argument is ignored here and shown.time keeps its false.
        shown.charge = !icon || charge;
    }
    return shown;
}

// The combinations are tested from the fullest down, since a test looks only at the elements it
// needs: asking for the icon alone first would catch the layouts with text as well.
std::unique_ptr<Drawable> MenuBarItemSelectedItemView::body() const {
    const MenuBarElements shown = elements();
    const QString& charge = shown.chargeText;
    const QString& time = shown.timeText;
    if (shown.icon && shown.charge && shown.time) {
        return std::make_unique<MenuBarChargeTimeIconView>(charge, time, iconDrawable());
    }
    if (shown.icon && shown.charge) {
        return std::make_unique<MenuBarChargeIconView>(charge, iconDrawable());
    }
    if (shown.icon && shown.time) {
        return std::make_unique<MenuBarTimeIconView>(time, iconDrawable());
    }
    if (shown.charge && shown.time) {
        return std::make_unique<MenuBarChargeTimeView>(charge, time);
    }
    if (shown.icon) {
        return std::make_unique<MenuBarIconView>(iconDrawable());
    }
    if (shown.charge) {
        return std::make_unique<MenuBarChargeView>(charge);
    }
    // Only the time can be left here, because elementsFor() does not return an empty selection.
    return std::make_unique<MenuBarTimeView>(time);
}

QImage MenuBarItemSelectedItemView::render(qreal devicePixelRatio, const QColor& textColor) {
    const std::unique_ptr<Drawable> content = body();
    // May write the width while the content is being rendered. The rebuild that can follow is
    // queued, so this view and its drawable last until the image is done.
    applyWidthRule(content->size().width());
    return MenuBarContentImage::render(*content, devicePixelRatio, textColor);
}

// With 60 stored and the state unchanged, a measured 68 or 70 keeps 60, while 71 is stored. The
// tolerance stops small changes in the text from rebuilding the item.
void MenuBarItemSelectedItemView::applyWidthRule(double width) {
    if (std::abs(width - double(settings_.statusItemWidth())) > WIDTH_TOLERANCE) {
        settings_.setStatusItemWidth(float(width));
    }
    const BatteryChargingStatus status = data_.chargingStatus();
    // A change of state stores the width even within the tolerance, so 60 becomes 68 when charging
    // starts. A new view begins at unknown, so its first call in any other state writes too; if
    // the value is the same, onStatusItemWidthChanged() stops it there, and a rebuild does not
    // lead to another.
    if (status != previousChargingStatus_) {
        previousChargingStatus_ = status;
        settings_.setStatusItemWidth(float(width));
    }
}

void MenuBarItemSelectedItemView::onStatusItemWidthChanged() {
    // Every write notifies; only a new value rebuilds the status item, and only once the render
    // that stored it has finished.
    const float width = settings_.statusItemWidth();
    // An exact comparison of floats works here because both were read from the same setting, with
    // no arithmetic between.
    if (width == lastStatusItemWidth_) {
        return;
    }
    // Stored before the request is queued, so a second write of the same value in the meantime
    // asks for no second rebuild.
    lastStatusItemWidth_ = width;
    // With this as the context, Qt drops the call if the view is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT updateRequested(); }, Qt::QueuedConnection);
}
