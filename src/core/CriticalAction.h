#pragma once

#include "PellumExport.h"

#include <QString>
#include <array>
#include <optional>

// What happens to the computer when its battery is nearly empty: the action the system's power
// service takes, or the one the user chose for Pellum to take where no such service runs.
enum class CriticalAction { nothing, suspend, hibernate, hybridSleep, powerOff };

// The actions the user can choose, in the order they are offered. Hybrid sleep is the system's
// alone: it needs a swap area set up for it, which the user cannot be asked to know about.
inline constexpr std::array<CriticalAction, 4> choosableCriticalActions{
    CriticalAction::nothing, CriticalAction::suspend, CriticalAction::hibernate,
    CriticalAction::powerOff};

// The stored text of an action ("nothing", "suspend", "hibernate", "hybridSleep", "powerOff").
PELLUM_EXPORT QString rawValue(CriticalAction action);
// Only a choosable action's exact text converts.
PELLUM_EXPORT std::optional<CriticalAction>
choosableCriticalActionFromRawValue(const QString& text);
