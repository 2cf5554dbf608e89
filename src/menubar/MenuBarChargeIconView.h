/*
 * Puts a charge text, a spacer and an icon in a row and keeps the text for reading back.
 */
#pragma once

#include "MenuBarChargeView.h"
#include "MenuBarIconView.h"

// The charge text, then the icon.
class MenuBarChargeIconView : public DrawableStack {
public:
    MenuBarChargeIconView(QString charge, std::unique_ptr<Drawable> icon)
        : DrawableStack(Axis::row, MenuBarLayout::TEXT_ICON_SPACING)
        , charge_(charge) {
        // charge_ took its copy in the initialiser list, before this move gives the parameter
        // away.
        add(std::make_unique<MenuBarChargeView>(std::move(charge)));
        // The spacer is an item of its own, so the row's spacing falls on both sides of it.
        addSpacer(MenuBarLayout::SPACER_MINIMUM);
        add(std::make_unique<MenuBarIconView>(std::move(icon)));
    }
    const QString& charge() const { return charge_; }

private:
    QString charge_;
};
