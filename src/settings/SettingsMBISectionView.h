#pragma once

#include "BatteryTypes.h"
#include "MakeBackgroundRectangle.h"
#include "PreferenceKey.h"

#include <optional>

class BatteryData;
class ChooseIconButtonView;
class PreferenceSuite;
class QCheckBox;
class QLabel;
class ScaleTextEffect;
class SettingsData;
class SettingsMBISelectedMockupView;
class StatusItem;

// The section of one charging state on the menu bar icon page: which of icon, charge and time the
// status item shows in that state, the choice of the icon, and a preview. At least one element
// stays ticked: clearing the last one ticks it again and makes the note below pulse. Every
// accepted tick is written at once to its show key, so the status item follows.
class SettingsMBISectionView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    static constexpr int SPACING = 10;
    static constexpr int CONTROLS_SPACING = 15;
    static constexpr int ICON_ROW_SPACING = 10;
    static constexpr int CHOOSE_BUTTON_DROP = 3;
    static constexpr int PREVIEW_LEADING_PADDING = 25;
    // How long the note stays triggered after a refused clearing.
    static constexpr int NOTE_RESET_MS = 100;

    // The show keys of the section's state; the fully charged state has no time key, its time is
    // a constant false.
    struct ShowKeys {
        const PreferenceKey<bool>& icon;
        const PreferenceKey<bool>& charge;
        const PreferenceKey<bool>* time;
    };

    // `statusItem` tells the preview which host shows the item; it may be null.
    SettingsMBISectionView(BatteryChargingStatus status, ShowKeys keys, SettingsData& settings,
                           BatteryData& battery, StatusItem* statusItem = nullptr,
                           QWidget* parent = nullptr);

    BatteryChargingStatus status() const { return status_; }
    bool showIcon() const;
    bool showCharge() const;
    bool showTime() const;
    bool mustNoteBeScaled() const { return mustNoteBeScaled_; }

    QLabel* explanation() const { return explanation_; }
    QCheckBox* iconBox() const { return iconBox_; }
    QCheckBox* chargeBox() const { return chargeBox_; }
    // Null in the fully charged section.
    QCheckBox* timeBox() const { return timeBox_; }
    QLabel* note() const { return note_; }
    ScaleTextEffect* noteEffect() const { return noteEffect_; }
    ChooseIconButtonView* chooseIconButton() const { return chooseIconButton_; }
    SettingsMBISelectedMockupView* preview() const { return preview_; }
    QLabel* caption() const { return caption_; }

    // Gives the explanation the height it wraps to in a card of the width.
    void fitExplanation(int cardWidth);

    static QString title(BatteryChargingStatus status);
    static QString explanationText(BatteryChargingStatus status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Element { icon, charge, time };

    void changed(Element element, bool value);
    void showStored();
    void setMustNoteBeScaled(bool scaled);
    QCheckBox* box(Element element) const;

    BatteryChargingStatus status_;
    ShowKeys keys_;
    PreferenceSuite& defaults_;
    QLabel* explanation_;
    QCheckBox* iconBox_;
    QCheckBox* chargeBox_;
    QCheckBox* timeBox_ = nullptr;
    QLabel* note_;
    ScaleTextEffect* noteEffect_;
    ChooseIconButtonView* chooseIconButton_;
    SettingsMBISelectedMockupView* preview_;
    QLabel* caption_;
    bool mustNoteBeScaled_ = false;
};
