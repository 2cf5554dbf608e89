/*
 * Stands in for the desktop's light or dark setting, starting light; setDark() signals only a real
 * change, so repeating a value is silent.
 */
#pragma once

#include "DesktopAppearance.h"

// A desktop whose appearance the test sets.
class FakeDesktopAppearance final : public DesktopAppearance {
    Q_OBJECT

public:
    using DesktopAppearance::DesktopAppearance;

    bool isDark() const override { return dark_; }
    void setDark(bool dark) {
        if (dark_ != dark) {
            dark_ = dark;
            Q_EMIT darkChanged(dark);
        }
    }

private:
    bool dark_ = false;
};
