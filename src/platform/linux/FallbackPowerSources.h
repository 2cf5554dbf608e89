#pragma once

#include "PowerSourceListing.h"

#include <memory>

// One source of power-source snapshots, and another for when the first gives none (its daemon is
// absent or does not answer).
class FallbackPowerSources final : public PowerSourceListing {
public:
    FallbackPowerSources(std::shared_ptr<PowerSourceListing> first,
                         std::unique_ptr<PowerSourceListing> fallback)
        : first_(std::move(first))
        , fallback_(std::move(fallback)) {}

    std::unique_ptr<PowerSourceSnapshot> snapshot() override {
        if (auto snapshot = first_->snapshot()) {
            return snapshot;
        }
        return fallback_->snapshot();
    }

private:
    std::shared_ptr<PowerSourceListing> first_;
    std::unique_ptr<PowerSourceListing> fallback_;
};
