#pragma once

#include "MenuBarChargeView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with the charge alone, drawn by the status item's own layout view.
class MockupWithChargeView : public SettingsMBIMockupView {
public:
    MockupWithChargeView(QString charge, QWidget* parent = nullptr)
        : SettingsMBIMockupView(std::make_unique<MenuBarChargeView>(charge), parent)
        , charge_(charge) {}

    const QString& charge() const { return charge_; }

private:
    QString charge_;
};
