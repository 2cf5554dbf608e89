#pragma once

#include "MenuBarTimeView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with the time alone, drawn by the status item's own layout view.
class MockupWithTimeView : public SettingsMBIMockupView {
public:
    MockupWithTimeView(QString time, QWidget* parent = nullptr)
        : SettingsMBIMockupView(std::make_unique<MenuBarTimeView>(time), parent)
        , time_(time) {}

    const QString& time() const { return time_; }

private:
    QString time_;
};
