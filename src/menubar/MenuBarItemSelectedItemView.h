#pragma once

#include "BatteryTypes.h"
#include "Drawable.h"
#include "PellumExport.h"
#include "PreferenceKey.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class BatteryData;
struct MenuBarPicture;
enum class Icon;

// Which elements the selected layout shows, with the texts it shows them with.
struct MenuBarElements {
    bool icon = false;
    bool charge = false;
    bool time = false;
    // The charge without its "%" and the time, as the layout shows them.
    QString chargeText;
    QString timeText;

    friend bool operator==(const MenuBarElements&, const MenuBarElements&) = default;
};
class PreferenceSuite;
class SettingsData;

// The status item's content: picks one of seven layouts from the charging status and the show
// keys, measures it, and keeps the stored width in step with it. Every input is observed:
// contentChanged() tells the host to render again, updateRequested() (queued, after the current
// render) that the stored width changed and the status item must be rebuilt at it.
class MenuBarItemSelectedItemView : public QObject {
    Q_OBJECT

public:
    // Widths that differ by no more than this keep the stored width.
    static constexpr double WIDTH_TOLERANCE = 10.0;

    MenuBarItemSelectedItemView(BatteryData& data, bool batteryServiceConnected,
                                SettingsData& settings, PreferenceSuite& defaults,
                                QObject* parent = nullptr);

    // The elements the layout shows for the model as it is now.
    MenuBarElements elements() const;
    // The elements of the first matching row of the layout table for the state and the show
    // choices, with the texts given: in a state with a time, the time where nothing is chosen;
    // in any other, never the time, and the charge unless the icon alone is chosen.
    PELLUM_EXPORT static MenuBarElements elementsFor(BatteryChargingStatus status, bool icon,
                                                     bool charge, bool time,
                                                     const QString& chargeText,
                                                     const QString& timeText);
    // The selected layout for the model as it is now.
    std::unique_ptr<Drawable> body() const;
    // The icon of the current state, or the fault view without a smart battery.
    std::unique_ptr<Drawable> iconDrawable() const;
    // What decides the pictures of the content as it is now.
    MenuBarPicture picture() const;

    // Renders the content at its natural size at the ratio, and applies the width rule with the
    // width it measured.
    QImage render(qreal devicePixelRatio, const QColor& textColor);

    // Stores the width when it moved by more than the tolerance or the charging status changed.
    void applyWidthRule(double width);
    BatteryChargingStatus previousChargingStatus() const { return previousChargingStatus_; }

Q_SIGNALS:
    void contentChanged();
    void updateRequested();

private:
    void onStatusItemWidthChanged();
    Icon selectedIcon() const;
    bool shows(const PreferenceKey<bool>& key) const;

    BatteryData& data_;
    bool batteryServiceConnected_;
    SettingsData& settings_;
    PreferenceSuite& defaults_;
    BatteryChargingStatus previousChargingStatus_ = BatteryChargingStatus::unknown;
    float lastStatusItemWidth_;
    // The show keys and the selected icons as last read, until a preference is written: every
    // tick asks for them, and reading them anew each time was much of an idle tick.
    mutable QHash<const void*, bool> showKeys_;
    // Discharging, charging, and the other states.
    mutable std::optional<Icon> selected_[3];
};
