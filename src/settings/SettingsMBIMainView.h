#pragma once

#include <QWidget>

class BatteryData;
class QScrollArea;
class SettingsData;
class SettingsMBISectionView;
class StatusItem;

// The menu bar icon page: which icon and which elements the status item shows in each charging
// state, with a preview of each, in a scrolling column of three sections.
class SettingsMBIMainView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int PADDING = 20;
    static constexpr int SPACING = 35;

    // The page over the application's own settings, battery and status item.
    explicit SettingsMBIMainView(QWidget* parent = nullptr);
    // `statusItem` tells the previews which host shows the item; it may be null.
    SettingsMBIMainView(SettingsData& settings, BatteryData& battery,
                        StatusItem* statusItem = nullptr, QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return scrollArea_; }
    SettingsMBISectionView* dischargingSection() const { return discharging_; }
    SettingsMBISectionView* chargingSection() const { return charging_; }
    SettingsMBISectionView* chargedSection() const { return charged_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QScrollArea* scrollArea_;
    SettingsMBISectionView* discharging_;
    SettingsMBISectionView* charging_;
    SettingsMBISectionView* charged_;
};
