#pragma once

#include "MenuBarChargeIconView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with the charge, then the icon, drawn by the status item's own layout
// view.
class MockupWithChargeIconView : public SettingsMBIMockupView {
public:
    MockupWithChargeIconView(QString charge, std::unique_ptr<Drawable> icon,
                             QWidget* parent = nullptr)
        : SettingsMBIMockupView(std::make_unique<MenuBarChargeIconView>(charge, std::move(icon)),
                                parent)
        , charge_(charge) {}

    const QString& charge() const { return charge_; }

private:
    QString charge_;
};
