/*
 * Nests the two-line column of charge and time in a row with a spacer and the icon, keeping both
 * texts for reading back.
 */
#pragma once

#include "MenuBarChargeTimeView.h"
#include "MenuBarIconView.h"

// The two-line charge and time, then the icon.
class MenuBarChargeTimeIconView : public DrawableStack {
public:
    MenuBarChargeTimeIconView(QString charge, QString time, std::unique_ptr<Drawable> icon)
        : DrawableStack(Axis::row, MenuBarLayout::TWO_LINE_ICON_SPACING)
        , charge_(charge)
        , time_(time) {
        // Both members were copied before these moves. The column counts as one item here, so this
        // row's spacing does not affect its lines.
        add(std::make_unique<MenuBarChargeTimeView>(std::move(charge), std::move(time)));
        addSpacer(MenuBarLayout::SPACER_MINIMUM);
        add(std::make_unique<MenuBarIconView>(std::move(icon)));
    }
    const QString& charge() const { return charge_; }
    const QString& time() const { return time_; }

private:
    QString charge_;
    QString time_;
};
