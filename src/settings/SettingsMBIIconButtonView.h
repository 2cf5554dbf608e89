#pragma once

#include "BatteryTypes.h"
#include "Icon.h"

#include <QAbstractButton>

class SettingsMBIIconsView;

// One choice of an icon picker: the icon at the state's sample charge in a 32 point square, on a
// rounded highlight while it is hovered or selected. The picker holds the states and does what a
// click asks. Checkable, so that assistive technologies read which icon is selected; a click
// never clears the check, it selects.
class SettingsMBIIconButtonView : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int SIDE = 32;
    static constexpr double CORNER_RADIUS = 6;

    SettingsMBIIconButtonView(Icon icon, SettingsMBIIconsView& control,
                              BatteryChargingStatus status, QWidget* parent = nullptr);

    Icon icon() const { return icon_; }
    BatteryChargingStatus status() const { return status_; }
    // 0 while the picker holds none for the icon, 1 otherwise (also when it holds nothing).
    double highlightOpacity() const;

    QSize sizeHint() const override { return {SIDE, SIDE}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

private:
    Icon icon_;
    SettingsMBIIconsView& control_;
    BatteryChargingStatus status_;
};
