#pragma once

#include "ChargeLimit.h"
#include "PellumExport.h"

#include <QObject>
#include <optional>

class BatteryData;
class ChargeLimitControl;
class Logger;
class PreferenceSuite;

// The charge limit as the views show it and the user changes it: the state the system reports,
// read again at every battery tick, and the limit the user chose, stored in the preferences.
// Pellum sets nothing by itself but what the user asked for: a limit that the firmware forgot
// after a power-on (read back at the start unlike the stored one) is only offered again; a limit
// lifted "until full" is applied again once the battery is full.
class PELLUM_EXPORT ChargeLimitProvider : public QObject {
    Q_OBJECT

public:
    // The start that a battery with a start of its own gets when the user chose none: this much
    // below the end.
    static constexpr int START_BELOW_END = 5;
    // With no limit, a battery with a start charges whenever it is below this (the factory
    // setting of ThinkPads is about the same).
    static constexpr int UNLIMITED_START = 95;

    // Without a control (a simulated battery) nothing is supported.
    ChargeLimitProvider(ChargeLimitControl* control, const BatteryData& battery,
                        PreferenceSuite& preferences, Logger& logger, QObject* parent = nullptr);

    const ChargeLimitState& state() const { return state_; }
    // Why the limit cannot be changed here, or empty.
    QString unavailableReason() const;
    bool isBusy() const;
    // The last request's sentence for the user, until the next request.
    const QString& lastMessage() const { return lastMessage_; }
    bool lastRequestFailed() const { return lastFailed_; }

    bool isLimitChosen() const;
    int chosenEnd() const;
    std::optional<int> chosenStart() const;
    bool isChargingToFullOnce() const;
    // The stored limit differs from what the firmware reported at the start.
    bool isForgotten() const { return forgotten_; }
    // The limit the battery is held at now: charged, below a full charge, under a limit.
    std::optional<int> heldAt() const;

    // Reads the system's state again; the battery tick calls it.
    void refresh();
    // The user's choice: asked of the system at once where a limit holds or held, and stored once
    // the system did it (a refusal leaves the stored choice as it was); an end or start chosen
    // while no limit holds is only stored.
    void choose(bool limit, int end, std::optional<int> start);
    void setLimitChosen(bool chosen) { choose(chosen, chosenEnd(), chosenStart()); }
    void setChosenEnd(int end) { choose(isLimitChosen(), end, chosenStart()); }
    void setChosenStart(std::optional<int> start) { choose(isLimitChosen(), chosenEnd(), start); }
    // Lifts the limit until the battery is full.
    void chargeToFullOnce();
    // Applies the stored limit again (after the firmware forgot it), or leaves it as it is.
    void applyAgain();
    void dismissForgotten();

Q_SIGNALS:
    // After any change of what the getters return.
    void changed();

private:
    enum class Purpose { choice, fullOnce, restore };
    struct Choice {
        bool limit = false;
        int end = 80;
        std::optional<int> start;
    };
    Choice storedChoice() const;
    ChargeLimitRequest requestFor(const Choice& choice) const;
    void store(const Choice& choice, const ChargeLimitOutcome& kept);
    void send(const ChargeLimitRequest& request, Purpose purpose);
    void finished(const ChargeLimitOutcome& outcome);

    ChargeLimitControl* control_;
    const BatteryData& battery_;
    PreferenceSuite& preferences_;
    Logger& logger_;
    ChargeLimitState state_;
    bool read_ = false;
    bool forgotten_ = false;
    QString lastMessage_;
    bool lastFailed_ = false;
    std::optional<Purpose> pending_;
    Choice pendingChoice_;
};
