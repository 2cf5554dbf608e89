/*
 * Carries the user's charge limit to the system and keeps the preferences in step with what the
 * system accepted. A request goes through send(), which allows one at a time and remembers its
 * purpose; finished() uses that purpose to decide what to store, then reads the state again.
 * refresh() also notices a limit lost since it was chosen, and brings the limit back after a
 * single full charge.
 */
#include "ChargeLimitProvider.h"

#include "BatteryData.h"
#include "ChargeLimitControl.h"
#include "Logger.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

#include <algorithm>

ChargeLimitProvider::ChargeLimitProvider(ChargeLimitControl* control, const BatteryData& battery,
                                         PreferenceSuite& preferences, Logger& logger,
                                         QObject* parent)
    : QObject(parent)
    , control_(control)
    , battery_(battery)
    , preferences_(preferences)
    , logger_(logger) {
    if (control_) {
        connect(control_, &ChargeLimitControl::finished, this, &ChargeLimitProvider::finished);
    }
    // Reads the state at once, so the getters have it from the start. This may already send a
    // restore request.
    refresh();
}

QString ChargeLimitProvider::unavailableReason() const {
    return control_ ? control_->unavailableReason() : QString();
}

bool ChargeLimitProvider::isBusy() const {
    return pending_.has_value();
}

bool ChargeLimitProvider::isLimitChosen() const {
    return preferences_.read(PreferenceKeys::chargeLimitEnabled).value_or(false);
}

int ChargeLimitProvider::chosenEnd() const {
    return int(
        std::clamp<qint64>(preferences_.read(PreferenceKeys::chargeLimitEnd).value_or(80), 1, 100));
}

// A start must lie below the end: with an end of 80, 79 is kept and 80 counts as no start.
std::optional<int> ChargeLimitProvider::chosenStart() const {
    const std::optional<qint64> start = preferences_.read(PreferenceKeys::chargeLimitStart);
    if (!start || *start < 1 || *start >= chosenEnd()) {
        return std::nullopt;
    }
    return int(*start);
}

bool ChargeLimitProvider::isChargingToFullOnce() const {
    return preferences_.read(PreferenceKeys::chargeLimitFullOnce).value_or(false);
}

// Needs both a limit in force and a charged battery; while it still charges towards the limit,
// nothing is held.
std::optional<int> ChargeLimitProvider::heldAt() const {
    if (!state_.limiting() || battery_.chargingStatus() != BatteryChargingStatus::charged) {
        return std::nullopt;
    }
    return state_.end;
}

// Without a control the state is the default one, whose authority is none, so neither check below
// can act.
void ChargeLimitProvider::refresh() {
    const ChargeLimitState now = control_ ? control_->read() : ChargeLimitState();
    bool notify = now != state_;
    state_ = now;
    // The lost-limit check runs once, on the first reading that supports a limit. Earlier readings
    // without support do not use it up.
    if (!read_ && state_.supported()) {
        read_ = true;
        // Some firmware (ASUS) forgets the limit at power-on: said and offered, never set behind
        // the user's back.
        if (isLimitChosen() && !isChargingToFullOnce() &&
            state_.authority == ChargeLimitAuthority::kernel && state_.end != chosenEnd()) {
            forgotten_ = true;
            notify = true;
            logger_.info("The battery's charge limit reads %d %%, not the %d %% chosen",
                         state_.end.value_or(0), chosenEnd());
        }
    }
    // Full: charged with no limit, from where a lifted limit charges no more (the model's state
    // may still be the held one of the tick before the limit was lifted).
    if (isChargingToFullOnce() && !pending_ && state_.supported() && !state_.limiting() &&
        battery_.chargingStatus() == BatteryChargingStatus::charged &&
        battery_.charge().value_or(0) >= UNLIMITED_START) {
        send(requestFor(storedChoice()), Purpose::restore);
        // send() signals the change itself, so a second signal here would be redundant.
        notify = false;
    }
    if (notify) {
        Q_EMIT changed();
    }
}

ChargeLimitProvider::Choice ChargeLimitProvider::storedChoice() const {
    return {isLimitChosen(), chosenEnd(), chosenStart()};
}

// Lifting the limit leaves the end at the request's default of 100. A start is sent only where the
// battery has one; if the user chose none, it is derived from the end and kept at 1 or more.
ChargeLimitRequest ChargeLimitProvider::requestFor(const Choice& choice) const {
    ChargeLimitRequest request;
    request.limit = choice.limit;
    if (request.limit) {
        request.end = choice.end;
        if (state_.hasStart) {
            request.start = choice.start.value_or(std::max(1, request.end - START_BELOW_END));
        }
    } else if (state_.hasStart) {
        request.start = UNLIMITED_START;
    }
    return request;
}

// Example: 78 was asked for and the firmware kept 80. Storing 80 keeps the first reading of the
// next run from taking the rounding for a forgotten limit.
void ChargeLimitProvider::store(const Choice& choice, const ChargeLimitOutcome& kept) {
    preferences_.write(PreferenceKeys::chargeLimitEnabled, choice.limit);
    // What the firmware kept, which may be rounded, is what is held from now on.
    const int end = choice.limit && kept.end && *kept.end < 100 ? *kept.end : choice.end;
    preferences_.write(PreferenceKeys::chargeLimitEnd, qint64(end));
    // Only a start the user chose is stored. A derived one is left out, so it keeps following the
    // end when that changes.
    if (choice.start) {
        const int start = choice.limit && kept.start ? *kept.start : *choice.start;
        preferences_.write(PreferenceKeys::chargeLimitStart, qint64(start));
    } else {
        preferences_.remove(PreferenceKeys::chargeLimitStart);
    }
}

void ChargeLimitProvider::send(const ChargeLimitRequest& request, Purpose purpose) {
    // A request made while another runs is dropped, not queued, and no signal is sent for it.
    if (!control_ || pending_ || !state_.supported()) {
        return;
    }
    // Set before the request starts, so finished() finds the purpose however soon it is called.
    pending_ = purpose;
    lastMessage_.clear();
    lastFailed_ = false;
    if (!control_->request(request)) {
        pending_.reset();
    }
    Q_EMIT changed();
}

void ChargeLimitProvider::finished(const ChargeLimitOutcome& outcome) {
    // Cleared before refresh() runs below, as that may send a restore, which send() would drop
    // while a request is pending.
    const std::optional<Purpose> purpose = std::exchange(pending_, std::nullopt);
    lastMessage_ = outcome.message;
    lastFailed_ = !outcome.done;
    // A refusal leaves the stored choice and the full-once flag untouched.
    if (!outcome.done) {
        logger_.error("The charge limit was not set: %s", qUtf8Printable(outcome.message));
    } else {
        logger_.info("Charge limit set: %s", qUtf8Printable(outcome.message));
        switch (purpose.value_or(Purpose::choice)) {
        case Purpose::choice:
            store(pendingChoice_, outcome);
            preferences_.write(PreferenceKeys::chargeLimitFullOnce, false);
            forgotten_ = false;
            break;
        // The stored choice stays as it is, because the later restore is built from it.
        case Purpose::fullOnce:
            preferences_.write(PreferenceKeys::chargeLimitFullOnce, true);
            break;
        case Purpose::restore:
            store(storedChoice(), outcome);
            preferences_.write(PreferenceKeys::chargeLimitFullOnce, false);
            forgotten_ = false;
            break;
        }
    }
    // Read before the signal, so that listeners see the new state together with the message.
    refresh();
    Q_EMIT changed();
}

void ChargeLimitProvider::choose(bool limit, int end, std::optional<int> start) {
    Choice choice{limit, std::clamp(end, 1, 100), start};
    // Drops a start that cannot work with the clamped end: an end of 120 becomes 100, so a start
    // of 100 is dropped too.
    if (choice.start && (*choice.start < 1 || *choice.start >= choice.end)) {
        choice.start.reset();
    }
    if (!choice.limit && !isLimitChosen()) {
        // Nothing holds and nothing is asked to: the values wait for the switch.
        store(choice, {});
        Q_EMIT changed();
        return;
    }
    // Held back from the preferences until finished() reports success.
    pendingChoice_ = choice;
    send(requestFor(choice), Purpose::choice);
}

// Lifts the limit for one charge; refresh() restores it once the battery is full.
void ChargeLimitProvider::chargeToFullOnce() {
    if (!state_.limiting()) {
        return;
    }
    ChargeLimitRequest lifted;
    lifted.limit = false;
    if (state_.hasStart) {
        lifted.start = UNLIMITED_START;
    }
    send(lifted, Purpose::fullOnce);
}

// Sent as a restore, so success also ends a single full charge and clears the forgotten notice.
void ChargeLimitProvider::applyAgain() {
    send(requestFor(storedChoice()), Purpose::restore);
}

void ChargeLimitProvider::dismissForgotten() {
    if (forgotten_) {
        forgotten_ = false;
        Q_EMIT changed();
    }
}
