#pragma once

#include "ButtonState.h"
#include "MenuEntryAccessible.h"
#include "MenuRow.h"

#include <functional>
#include <map>
#include <optional>

// The states of a menu column's entries: the selected one, the one under the pointer, and the
// idle rest. A tap on an entry that shows a page selects it; an entry that acts (MenuRow's
// action) is never selected. Assistive technologies see the page entries as tabs, the selected
// one as selected.
template <typename Button, typename Row> class MenuRowGroup {
public:
    // Told of each tap that selected an entry.
    using Selected = std::function<void(Button)>;

    explicit MenuRowGroup(Selected selected) : selected_(std::move(selected)) {}

    // The entry's pointer and taps change the states from now on.
    void add(Button button, Row& row) {
        rows_[button] = &row;
        QObject::connect(&row, &MenuRow::hoverChanged, &row,
                         [this, button](bool inside) { hover(button, inside); });
        QObject::connect(&row, &MenuRow::tapped, &row, [this, button] {
            select(button);
            selected_(button);
        });
    }

    Row* row(Button button) const { return rows_.at(button); }
    // Absent until the entry is first given a state.
    std::optional<ButtonState> state(Button button) const { return row(button)->rowState(); }

    // Every entry idle, then the entry selected.
    void select(Button button) {
        for (const auto& [each, row] : rows_) {
            setState(each, ButtonState::none);
        }
        setState(button, ButtonState::selected);
    }

private:
    void hover(Button button, bool inside) {
        if (state(button) == ButtonState::selected) {
            return;
        }
        setState(button, inside ? ButtonState::hovered : ButtonState::none);
    }

    void setState(Button button, ButtonState state) {
        Row& entry = *row(button);
        entry.setState(state);
        if (!entry.hasAction()) {
            MenuEntryAccessible::setTab(entry, state == ButtonState::selected);
        }
    }

    Selected selected_;
    std::map<Button, Row*> rows_;
};
