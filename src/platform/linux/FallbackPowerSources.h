#pragma once

#include "PowerSourceListing.h"

#include <memory>

// One source of power-source snapshots, and another for when the first gives none (its daemon is
// absent or does not answer). The log names the source that gave the last snapshot.
class FallbackPowerSources final : public PowerSourceListing {
public:
    FallbackPowerSources(std::shared_ptr<PowerSourceListing> first,
                         std::unique_ptr<PowerSourceListing> fallback)
        : first_(std::move(first))
        , fallback_(std::move(fallback)) {}

    std::unique_ptr<PowerSourceSnapshot> snapshot() override {
        if (auto snapshot = first_->snapshot()) {
            firstAnswered_ = true;
            return snapshot;
        }
        firstAnswered_ = false;
        return fallback_->snapshot();
    }

    // When neither answers, the fallback's words for its absence: it is the last resort.
    PowerSourceLogLines logLines() const override {
        return firstAnswered_ ? first_->logLines() : fallback_->logLines();
    }

private:
    std::shared_ptr<PowerSourceListing> first_;
    std::unique_ptr<PowerSourceListing> fallback_;
    bool firstAnswered_ = true;
};
