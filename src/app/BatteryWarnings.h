#pragma once

#include "BatteryTypes.h"
#include "BatteryWarningTracker.h"
#include "CriticalActionCountdown.h"
#include "PellumExport.h"
#include "PowerServices.h"

#include <QObject>
#include <chrono>
#include <optional>

class BatteryDataProvider;
class DesktopNotifier;
class Logger;
class PreferenceSuite;

// The low-battery warnings: at each battery reading it decides, with the system's level of the
// moment, whether a warning is due, notifies, and asks for attention from the low level on until
// the computer is on external power. A desktop power manager's warnings come first: while one
// runs, Pellum notifies only where the user asked it to.
//
// Where no system service acts at the critical level, the user may have chosen an action of
// Pellum's: it is announced with a countdown that "Cancel", external power or a service that
// appears meanwhile stops, and taken when the countdown ends. It is announced even while the
// notifications are off: nothing is done to the computer without a word.
class PELLUM_EXPORT BatteryWarnings : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds COUNTDOWN{60};
    static constexpr std::chrono::seconds COUNTDOWN_STEP{10};

    struct Services {
        BatteryDataProvider& battery;
        PreferenceSuite& defaults;
        PowerServices power;
        DesktopNotifier& notifier;
        Logger& logger;
    };

    explicit BatteryWarnings(const Services& services,
                             std::chrono::milliseconds countdown = COUNTDOWN,
                             std::chrono::milliseconds countdownStep = COUNTDOWN_STEP,
                             QObject* parent = nullptr);

    // The level of the last reading.
    BatteryWarningLevel level() const { return tracker_.level(); }
    bool needsAttention() const { return needsAttention_; }
    // The action the countdown leads to; absent while none runs.
    std::optional<CriticalAction> pendingAction() const { return countdown_.action(); }
    // Stops the countdown; the critical warning stays, without it.
    void cancelAction();

Q_SIGNALS:
    void needsAttentionChanged(bool needsAttention);
    // The user chose "Open Pellum".
    void openRequested();

private:
    void evaluate();
    // Stops Pellum's own countdown once the system's service runs.
    void leaveTheActionToTheSystem();
    void warnCritical();
    bool notifies() const;
    void actionInvoked(const QString& key);
    void countdownFinished(CriticalAction action);

    BatteryDataProvider& battery_;
    PreferenceSuite& defaults_;
    PowerServices power_;
    DesktopNotifier& notifier_;
    Logger& logger_;
    BatteryWarningTracker tracker_;
    CriticalActionCountdown countdown_;
    bool needsAttention_ = false;
    bool countdownStarting_ = false;
    std::optional<BatteryChargingStatus> lastStatus_;
};
