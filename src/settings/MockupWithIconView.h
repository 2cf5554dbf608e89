#pragma once

#include "MenuBarIconView.h"
#include "SettingsMBIMockupView.h"

// The preview of the layout with the icon alone, drawn by the status item's own layout view.
class MockupWithIconView : public SettingsMBIMockupView {
public:
    MockupWithIconView(std::unique_ptr<Drawable> icon, QWidget* parent = nullptr)
        : SettingsMBIMockupView(std::make_unique<MenuBarIconView>(std::move(icon)), parent) {}
};
