#pragma once

#include "MenuBarChargeTimeIconView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with charge over time, then the icon, drawn by the status item's own
// layout view.
class MockupWithChargeTimeIconView : public SettingsMBIMockupView {
public:
    MockupWithChargeTimeIconView(QString charge, QString time, std::unique_ptr<Drawable> icon,
                                 QWidget* parent = nullptr)
        : SettingsMBIMockupView(
              std::make_unique<MenuBarChargeTimeIconView>(charge, time, std::move(icon)), parent)
        , charge_(charge)
        , time_(time) {}

    const QString& charge() const { return charge_; }
    const QString& time() const { return time_; }

private:
    QString charge_;
    QString time_;
};
