/*
 * Lays out a charge text and a percent sign as one row, both at the same pixel size, and keeps the
 * charge for charge().
 */
#pragma once

#include "DrawableStack.h"
#include "MenuBarLayout.h"
#include "MenuBarText.h"

// The charge and a percent sign.
class MenuBarChargeView : public DrawableStack {
public:
    explicit MenuBarChargeView(QString charge, int pixelSize = MenuBarText::ONE_LINE_SIZE)
        : DrawableStack(Axis::row, MenuBarLayout::CHARGE_SPACING)
        , charge_(charge) {
        // Moved only here, after charge_ has taken its copy.
        add(std::make_unique<MenuBarText>(std::move(charge), pixelSize));
        add(std::make_unique<MenuBarText>(QStringLiteral("%"), pixelSize));
    }
    const QString& charge() const { return charge_; }

private:
    QString charge_;
};
