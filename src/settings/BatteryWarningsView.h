#pragma once

#include "MakeBackgroundRectangle.h"
#include "PowerServices.h"

class PreferenceSuite;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class SecondaryTextLabel;

// The "Warnings" section of the Battery page: whether Pellum notifies of a low battery (off by
// default while the desktop's own power manager warns, which a note says), the low and the
// critical level and the action at that level (where the system's power service runs, a note
// in their place says that the service decides them), and the notification of a full charge.
// Every change is stored at once; the section follows changes made elsewhere, the power manager
// coming or going, and the system's service.
class BatteryWarningsView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    BatteryWarningsView(PreferenceSuite& defaults, const PowerServices& power,
                        QWidget* parent = nullptr);

    QCheckBox* notifyToggle() const { return notifyToggle_; }
    SecondaryTextLabel* desktopNote() const { return desktopNote_; }
    QSpinBox* lowLevel() const { return lowLevel_; }
    QSpinBox* criticalLevel() const { return criticalLevel_; }
    QWidget* actionRow() const { return actionRow_; }
    QComboBox* action() const { return action_; }
    // In the action's place while the system's power service decides.
    SecondaryTextLabel* systemNote() const { return systemNote_; }
    QCheckBox* chargedToggle() const { return chargedToggle_; }

private:
    QSpinBox* addLevel(const QString& label, QLayout* rows);
    void showStored();
    void showPolicy();
    void showActions();

    PreferenceSuite& defaults_;
    PowerServices power_;
    QCheckBox* notifyToggle_;
    SecondaryTextLabel* desktopNote_;
    QList<QWidget*> levelRows_;
    QSpinBox* lowLevel_ = nullptr;
    QSpinBox* criticalLevel_ = nullptr;
    QWidget* actionRow_;
    QComboBox* action_;
    SecondaryTextLabel* systemNote_;
    QCheckBox* chargedToggle_;
};
