/*
 * Declares the lifespan card, whose content is fixed at construction, with static helpers that
 * work from their arguments alone.
 */
#pragma once

#include "BatteryTypes.h"
#include "CardView.h"

#include <optional>

class MoreInfoView;

// Whether the battery's wear calls for a replacement, explained in a popover.
class LifespanView : public CardView {
    Q_OBJECT

public:
    LifespanView(BatteryLifespan lifespan, std::optional<qint64> currentCycles,
                 std::optional<qint64> designCycles, std::optional<qint64> maxCapacity,
                 QWidget* parent = nullptr);

    // These three take plain numbers, so a caller must first make sure that the values are
    // present.
    static QString text(qint64 designCycles);
    static QString summary(BatteryLifespan lifespan, qint64 maxCapacity, qint64 designCycles);
    static MoreInfoView* moreInfoView(BatteryLifespan lifespan, qint64 designCycles,
                                      qint64 maxCapacity);

private:
    // True only if all three numbers are present and the lifespan is not unknown.
    static bool known(BatteryLifespan lifespan, std::optional<qint64> currentCycles,
                      std::optional<qint64> designCycles, std::optional<qint64> maxCapacity);
    static bool reduced(BatteryLifespan lifespan);
};
