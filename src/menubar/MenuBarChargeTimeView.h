/*
 * Stacks two texts of the same size in a column and keeps both for reading back.
 */
#pragma once

#include "MenuBarChargeView.h"

// Two 9 point lines: the charge over the time.
class MenuBarChargeTimeView : public DrawableStack {
public:
    MenuBarChargeTimeView(QString charge, QString time)
        : DrawableStack(Axis::column, MenuBarLayout::TWO_LINE_SPACING)
        , charge_(charge)
        , time_(time) {
        // The order of the calls sets the order of the lines. The parameters may be moved from
        // because the members already hold copies.
        add(std::make_unique<MenuBarChargeView>(std::move(charge), MenuBarText::TWO_LINE_SIZE));
        add(std::make_unique<MenuBarText>(std::move(time), MenuBarText::TWO_LINE_SIZE));
    }
    const QString& charge() const { return charge_; }
    const QString& time() const { return time_; }

private:
    QString charge_;
    QString time_;
};
