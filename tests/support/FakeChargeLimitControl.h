#pragma once

#include "ChargeLimitControl.h"

#include <QList>

// A system's charge limit for tests: it reads as the test sets it, keeps each request, and
// answers one when the test says so, as the firmware would (reading back what it kept from then
// on).
class FakeChargeLimitControl final : public ChargeLimitControl {
public:
    ChargeLimitState state;
    QString reason;
    QList<ChargeLimitRequest> requests;

    ChargeLimitState read() override { return state; }
    QString unavailableReason() const override { return reason; }
    bool request(const ChargeLimitRequest& request) override {
        if (busy_) {
            return false;
        }
        requests.append(request);
        busy_ = true;
        return true;
    }
    bool isBusy() const override { return busy_; }

    void answer(const ChargeLimitOutcome& outcome) {
        busy_ = false;
        if (outcome.done) {
            state.end = outcome.end.value_or(state.end.value_or(100));
            state.start = outcome.start ? outcome.start : state.start;
        }
        Q_EMIT finished(outcome);
    }

private:
    bool busy_ = false;
};
