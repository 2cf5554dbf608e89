/*
 * Stacks a time view, a spacer and an icon view in a row.
 */
#pragma once

#include "MenuBarIconView.h"
#include "MenuBarLayout.h"
#include "MenuBarTimeView.h"

// The time text, then the icon.
class MenuBarTimeIconView : public DrawableStack {
public:
    MenuBarTimeIconView(QString time, std::unique_ptr<Drawable> icon)
        : DrawableStack(Axis::row, MenuBarLayout::TEXT_ICON_SPACING)
        , time_(time) {
        // time_ was copied in the initialiser list, before this move; the text must not be read
        // from the parameter afterwards.
        add(std::make_unique<MenuBarTimeView>(std::move(time)));
        addSpacer(MenuBarLayout::SPACER_MINIMUM);
        add(std::make_unique<MenuBarIconView>(std::move(icon)));
    }
    const QString& time() const { return time_; }

private:
    QString time_;
};
