/*
 * Wraps a single one-line text in a row stack and keeps the string so that callers can read it
 * back.
 */
#pragma once

#include "DrawableStack.h"
#include "MenuBarText.h"

// The time text alone.
class MenuBarTimeView : public DrawableStack {
public:
    explicit MenuBarTimeView(QString time) : DrawableStack(Axis::row, 0), time_(time) {
        add(std::make_unique<MenuBarText>(std::move(time), MenuBarText::ONE_LINE_SIZE));
    }
    const QString& time() const { return time_; }

private:
    QString time_;
};
