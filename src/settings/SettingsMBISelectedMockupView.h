#pragma once

#include "BatteryTypes.h"

#include <QPointer>
#include <QWidget>

class BatteryData;
class SettingsData;
class SettingsMBIMockupView;
class StatusItem;
struct MenuBarElements;

// The preview of a section: the status item as the desktop's host would show it in the section's
// charging state with the ticked elements, on sample values, the elements picked by the status
// item's own rule. It follows the ticks, the state's selected icon, the battery's charging status
// and the host, a host that replaces another at run time included. Where the host's picture
// leaves out some of the ticked elements, the caption says that the tool tip has them.
class SettingsMBISelectedMockupView : public QWidget {
    Q_OBJECT

public:
    // `statusItem` tells which host shows the item; without one, the square of a panel's cell.
    SettingsMBISelectedMockupView(bool showIcon, bool showCharge, bool showTime,
                                  BatteryChargingStatus status, SettingsData& settings,
                                  BatteryData& battery, StatusItem* statusItem = nullptr,
                                  QWidget* parent = nullptr);

    bool showIcon() const { return showIcon_; }
    bool showCharge() const { return showCharge_; }
    bool showTime() const { return showTime_; }
    BatteryChargingStatus status() const { return status_; }
    void setTicks(bool showIcon, bool showCharge, bool showTime);

    // The preview shown now.
    SettingsMBIMockupView* mockup() const { return mockup_; }
    // The sample's caption, and on a line of its own where the preview leaves elements out the
    // note that the tool tip shows them.
    QString caption() const;
    // "The time is shown in the tool tip" and its siblings for the elements left out of the
    // host's picture; empty when none is.
    static QString leftOutNote(const MenuBarElements& shown, const MenuBarElements& drawn);

Q_SIGNALS:
    void captionChanged(const QString& caption);

private:
    void rebuild();

    bool showIcon_;
    bool showCharge_;
    bool showTime_;
    BatteryChargingStatus status_;
    SettingsData& settings_;
    BatteryData& battery_;
    QPointer<StatusItem> statusItem_;
    SettingsMBIMockupView* mockup_ = nullptr;
    QString caption_;
};
