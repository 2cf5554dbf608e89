#pragma once

#include "PowerSourceSnapshot.h"

#include <memory>

// The operating system's power-source service, behind which the OS adapters (and test fakes) sit.
class PowerSourceListing {
public:
    virtual ~PowerSourceListing() = default;

    // A fresh snapshot of all power sources, or nothing when the service cannot be reached.
    virtual std::unique_ptr<PowerSourceSnapshot> snapshot() = 0;
};
