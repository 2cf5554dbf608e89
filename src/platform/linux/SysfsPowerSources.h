#pragma once

#include "PowerSourceListing.h"
#include "SysfsBatteryReadings.h"

#include <memory>

// The power sources as the kernel gives them, for when the UPower daemon is absent: the machine's
// batteries described together as the internal battery, the way UPower would describe them, with
// times from the amounts over the rate of the last minute (UPower's "still estimating" while no
// rate is known). No snapshot when the machine has no battery.
class SysfsPowerSources final : public PowerSourceListing {
public:
    explicit SysfsPowerSources(std::shared_ptr<SysfsBatteryReadings> readings);

    std::unique_ptr<PowerSourceSnapshot> snapshot() override;
    PowerSourceLogLines logLines() const override;

private:
    std::shared_ptr<SysfsBatteryReadings> readings_;
};
