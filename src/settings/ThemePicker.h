#pragma once

#include "AppColorScheme.h"
#include "MakeBackgroundRectangle.h"

#include <functional>
#include <optional>

class PreferenceSuite;
class QButtonGroup;
class SegmentButton;

// The "Color theme" section: System, Light or Dark, stored under "appColor". Choosing another
// theme stores it and applies it at once; showing the section or choosing the theme in force
// applies nothing.
class ThemePicker : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    static constexpr int MAXIMUM_PICKER_WIDTH = 280;

    using Apply = std::function<void(AppColorScheme)>;

    ThemePicker(PreferenceSuite& defaults, Apply apply, QWidget* parent = nullptr);

    // The stored theme; System when nothing usable is stored.
    AppColorScheme selectedScheme() const;
    SegmentButton* segment(AppColorScheme scheme) const;
    QWidget* picker() const { return picker_; }

private:
    void choose(AppColorScheme scheme);
    void showStored();

    PreferenceSuite& defaults_;
    Apply apply_;
    QWidget* picker_;
    QButtonGroup* segments_;
};
