/*
 * Lays out groups of icon buttons and keeps one state per icon in iconButtons_, which the buttons
 * read back when they paint. The constructor fills buttons_ and lines_ once: lines_ gives the
 * reading order and the arrow key neighbours, buttons_ the widget to update. Showing the picker
 * loads the selection from the settings through appear; hover and click then change states through
 * setState, and click also writes the choice back. A selection changed elsewhere while the picker
 * is open is not picked up until appear runs again.
 */
#include "SettingsMBIIconsView.h"

#include "BatteryData.h"
#include "MakeBackgroundChoseIcons.h"
#include "SecondaryTextLabel.h"
#include "SettingsData.h"
#include "SettingsMBIIconButtonView.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

SettingsMBIIconsView::SettingsMBIIconsView(BatteryChargingStatus status, std::vector<Group> groups,
                                           SettingsData& settings, BatteryData& battery,
                                           QWidget* parent)
    : QWidget(parent)
    , status_(status)
    , settings_(settings)
    , battery_(battery) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const Group& group = groups[index];
        auto* heading = new QLabel(group.heading, this);
        heading->setFont(TextStyles::settingsFontHeavy13());
        column->addWidget(heading);
        column->addWidget(
            new SecondaryTextLabel(group.note, TextStyles::settingsFontRegular10(), this));
        auto* grid = new QVBoxLayout;
        grid->setSpacing(GRID_SPACING);
        // With the extra padding, a row of six takes 15 + 6 * 32 + 5 * 5 + 5 = 237 points, more
        // than GRID_WIDTH.
        grid->setContentsMargins(GRID_PADDING +
                                     (group.extraLeadingPadding ? GRID_EXTRA_LEADING_PADDING : 0),
                                 GRID_PADDING, GRID_PADDING, GRID_PADDING);
        for (const std::vector<Icon>& icons : group.rows) {
            auto* row = new QHBoxLayout;
            row->setSpacing(GRID_SPACING);
            for (const Icon icon : icons) {
                auto* button = new SettingsMBIIconButtonView(icon, *this, status_);
                // One button is kept per icon, so an icon must occur only once across all groups;
                // a repeat would replace the earlier button here and leave it without state
                // updates.
                buttons_[icon] = button;
                row->addWidget(button, 0, Qt::AlignVCenter);
            }
            row->addStretch(1);
            grid->addLayout(row);
            lines_.push_back(icons);
        }
        // Six buttons with the paddings need 237 points: the well grows to hold its rows rather
        // than cut the last button off.
        auto* well = new MakeBackgroundChoseIcons(grid, this);
        well->setMinimumWidth(GRID_WIDTH);
        column->addWidget(well, 0, Qt::AlignLeading);
        if (groups.size() == 2 && index == 0) {
            column->addSpacing(GAP_BELOW_FIRST_GRID);
        }
    }
    // Focus moves through the icons in reading order.
    QWidget* previous = nullptr;
    for (const Icon icon : offeredIcons()) {
        if (previous != nullptr) {
            setTabOrder(previous, buttons_.at(icon));
        }
        previous = buttons_.at(icon);
    }
    // The buttons read the live status only while painting, so a change of status needs nothing
    // but a repaint.
    connect(&battery_, &BatteryData::chargingStatusChanged, this, [this] {
        for (auto& [icon, button] : buttons_) {
            button->update();
        }
    });
}

std::vector<Icon> SettingsMBIIconsView::offeredIcons() const {
    std::vector<Icon> icons;
    for (const std::vector<Icon>& line : lines_) {
        icons.insert(icons.end(), line.begin(), line.end());
    }
    return icons;
}

SettingsMBIIconButtonView* SettingsMBIIconsView::button(Icon icon) const {
    const auto found = buttons_.find(icon);
    return found == buttons_.end() ? nullptr : found->second;
}

std::optional<ButtonState> SettingsMBIIconsView::state(Icon icon) const {
    const auto found = iconButtons_.find(icon);
    if (found == iconButtons_.end()) {
        return std::nullopt;
    }
    return found->second;
}

BatteryChargingStatus SettingsMBIIconsView::liveChargingStatus() const {
    return battery_.chargingStatus();
}

Icon SettingsMBIIconsView::selectedIcon() const {
    switch (status_) {
    case BatteryChargingStatus::discharging:
        return settings_.dischargingIconSelected();
    case BatteryChargingStatus::charging:
        return settings_.chargingIconSelected();
    default:
        return settings_.chargedIconSelected();
    }
}

// Records the state even for an icon without a button, which happens when the settings name one
// this picker does not offer. An icon with no entry yet compares unequal to any state, so its
// first call always reaches the button and clears the highlight drawn for a missing state.
void SettingsMBIIconsView::setState(Icon icon, ButtonState state) {
    const std::optional<ButtonState> previous = this->state(icon);
    iconButtons_[icon] = state;
    // Only a button whose state changed is drawn again.
    if (previous == state) {
        return;
    }
    if (SettingsMBIIconButtonView* shown = button(icon)) {
        // setChecked emits toggled before it returns; the flag tells the button that this is no
        // user action, so it does not call click from inside setState.
        showingStates_ = true;
        shown->setChecked(state == ButtonState::selected);
        showingStates_ = false;
        shown->update();
    }
}

void SettingsMBIIconsView::appear() {
    for (const Icon icon : offeredIcons()) {
        setState(icon, ButtonState::none);
    }
    // Has to follow the loop, which would otherwise set the selected icon back to none.
    setState(selectedIcon(), ButtonState::selected);
}

void SettingsMBIIconsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    appear();
}

void SettingsMBIIconsView::hover(Icon icon, bool inside) {
    // An icon the picker holds no state for is shown highlighted, and counts as hovered.
    if (state(icon) == ButtonState::selected) {
        // Without this, moving the mouse off the selected icon would set it to none and lose the
        // selection mark.
        return;
    }
    setState(icon, inside ? ButtonState::hovered : ButtonState::none);
}

void SettingsMBIIconsView::click(Icon icon) {
    // Clears the old selection wherever it is, including an entry that has no button. The keys
    // already exist, so setState adds nothing to the map during the loop.
    for (auto& [key, value] : iconButtons_) {
        setState(key, ButtonState::none);
    }
    setState(icon, ButtonState::selected);
    // The cases must match those of selectedIcon, or the picker would show a different choice the
    // next time it appears; every other status shares the charged setting.
    switch (status_) {
    case BatteryChargingStatus::discharging:
        settings_.setDischargingIconSelected(icon);
        break;
    case BatteryChargingStatus::charging:
        settings_.setChargingIconSelected(icon);
        break;
    default:
        settings_.setChargedIconSelected(icon);
        break;
    }
}

// Left and right stay within a row and nothing wraps round. Up and down cross from one group to
// the next, because lines_ holds the rows of all groups in sequence.
void SettingsMBIIconsView::moveFocus(Icon from, Qt::Key arrow) {
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        const std::vector<Icon>& icons = lines_[line];
        const auto found = std::find(icons.begin(), icons.end(), from);
        if (found == icons.end()) {
            continue;
        }
        const auto column = static_cast<std::size_t>(found - icons.begin());
        std::optional<Icon> target;
        if (arrow == Qt::Key_Left && column > 0) {
            target = icons[column - 1];
        } else if (arrow == Qt::Key_Right && column + 1 < icons.size()) {
            target = icons[column + 1];
        } else if (arrow == Qt::Key_Up && line > 0) {
            const std::vector<Icon>& above = lines_[line - 1];
            // A shorter row takes its last icon: from column 5 into a row of four, min(5, 3) gives
            // column 3. Rows must not be empty, since size() - 1 is unsigned and would wrap to a
            // huge index.
            target = above[std::min(column, above.size() - 1)];
        } else if (arrow == Qt::Key_Down && line + 1 < lines_.size()) {
            const std::vector<Icon>& below = lines_[line + 1];
            target = below[std::min(column, below.size() - 1)];
        }
        if (target) {
            buttons_.at(*target)->setFocus(Qt::TabFocusReason);
        }
        return;
    }
}
