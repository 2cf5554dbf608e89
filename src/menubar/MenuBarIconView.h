/*
 * Wraps a single drawable, which it owns, as a row that icon() reads back.
 */
#pragma once

#include "DrawableStack.h"

// The icon alone, unchanged.
class MenuBarIconView : public DrawableStack {
public:
    explicit MenuBarIconView(std::unique_ptr<Drawable> icon) : DrawableStack(Axis::row, 0) {
        add(std::move(icon));
    }
    const Drawable& icon() const { return *item(0); }
};
