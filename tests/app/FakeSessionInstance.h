/*
 * Stands in for the session's single-instance claim: a claim is always answered as the first, and
 * claims and releases are counted for a test to read back.
 */
#pragma once

#include "SessionInstance.h"

// The session's claim, counted: what the application asks of it.
class FakeSessionInstance final : public SessionInstance {
    Q_OBJECT

public:
    using SessionInstance::SessionInstance;

    Claim claim() override {
        ++claims;
        return Claim::first;
    }
    void release() override { ++releases; }
    std::optional<QString> openSettingsInRunning() override { return std::nullopt; }
    std::optional<QString> saveHistoryInRunning() override { return std::nullopt; }

    int claims = 0;
    int releases = 0;
};
