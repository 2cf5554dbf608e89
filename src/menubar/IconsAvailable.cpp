/*
 * Builds the lists of icons offered in the discharging, charging and charged states, each on first
 * use and shared from then on. The lists are largely cut from the enum as runs of neighbours, so
 * moving or inserting an icon in Icon can change what is offered and in which order.
 */
#include "ChargedIconsAvailable.h"
#include "ChargingIconsAvailable.h"
#include "DischargingIconsAvailable.h"

namespace {

// The icons from first to last in declaration order.
std::vector<Icon> range(Icon first, Icon last) {
    // Both ends are included; if last is declared before first, the result is empty.
    std::vector<Icon> icons;
    for (int index = static_cast<int>(first); index <= static_cast<int>(last); ++index) {
        icons.push_back(static_cast<Icon>(index));
    }
    return icons;
}

// head is taken by value, so appending to it leaves the caller's list alone.
std::vector<Icon> joined(std::vector<Icon> head, const std::vector<Icon>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

// No glyph with a bolt is offered while discharging.
const DischargingIconsAvailable& DischargingIconsAvailable::shared() {
    static const DischargingIconsAvailable icons{
        joined({Icon::battery1V, Icon::battery1H, Icon::battery2V, Icon::battery2H,
                Icon::battery2VInverted, Icon::battery2HInverted, Icon::battery2VBlack,
                Icon::battery2HBlack},
               range(Icon::arrowDownSquare, Icon::arrowtriangleDownSquareFill))};
    return icons;
}

// The gap between the two runs leaves out the down arrows and the arrowUpToLine icons.
const ChargingIconsAvailable& ChargingIconsAvailable::shared() {
    static const ChargingIconsAvailable icons{
        joined(range(Icon::battery1V, Icon::arrowtriangleUpSquareFill),
               range(Icon::bolt, Icon::poweroutletTypeGFill))};
    return icons;
}

// All the battery glyphs, then a run from the arrowUpToLine icons through the bolts to the power
// outlets; the other arrows are left out.
const ChargedIconsAvailable& ChargedIconsAvailable::shared() {
    static const ChargedIconsAvailable icons{
        joined(range(Icon::battery1V, Icon::battery2HBlackWithBolt),
               range(Icon::arrowUpToLineCircle, Icon::poweroutletTypeGFill))};
    return icons;
}
