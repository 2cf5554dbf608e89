#pragma once

#include "MakeBackgroundRectangle.h"

class BatterySettingsLauncher;
class BatteryTileButton;
class QLabel;

// The "System Settings" section: the battery tile opens the desktop's power settings and closes
// the settings window, whether or not they could be opened. The label beside it is only a label.
class OpenSystemSettingsView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    explicit OpenSystemSettingsView(BatterySettingsLauncher& launcher, QWidget* parent = nullptr);

    BatteryTileButton* tile() const { return tile_; }
    QLabel* label() const { return label_; }

private:
    void open();

    BatterySettingsLauncher& launcher_;
    BatteryTileButton* tile_;
    QLabel* label_;
};
