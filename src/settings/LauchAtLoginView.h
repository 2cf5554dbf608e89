#pragma once

#include "MakeBackgroundRectangle.h"

class LaunchAtLogin;
class QCheckBox;

// The "App start" section: whether Pellum starts when the user logs in. The toggle shows the
// system's registration, read afresh when the section is built and after every change, so that
// a change that failed shows the old state again.
class LauchAtLoginView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    explicit LauchAtLoginView(LaunchAtLogin& launchAtLogin, QWidget* parent = nullptr);

    QCheckBox* toggle() const { return toggle_; }

private:
    void showState(bool enabled);

    LaunchAtLogin& launchAtLogin_;
    QCheckBox* toggle_;
};
