#pragma once

#include "MenuBarChargeTimeView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with charge over time, drawn by the status item's own layout view.
class MockupWithChargeTimeView : public SettingsMBIMockupView {
public:
    MockupWithChargeTimeView(QString charge, QString time, QWidget* parent = nullptr)
        : SettingsMBIMockupView(std::make_unique<MenuBarChargeTimeView>(charge, time), parent)
        , charge_(charge)
        , time_(time) {}

    const QString& charge() const { return charge_; }
    const QString& time() const { return time_; }

private:
    QString charge_;
    QString time_;
};
