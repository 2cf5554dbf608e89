/*
 * Converts critical actions to their stored text and back, with the switch in rawValue as the one
 * table of spellings for both directions.
 */
#include "CriticalAction.h"

QString rawValue(CriticalAction action) {
    switch (action) {
    case CriticalAction::suspend:
        return QStringLiteral("suspend");
    case CriticalAction::hibernate:
        return QStringLiteral("hibernate");
    case CriticalAction::hybridSleep:
        return QStringLiteral("hybridSleep");
    case CriticalAction::powerOff:
        return QStringLiteral("powerOff");
    case CriticalAction::nothing:
        break;
    }
    return QStringLiteral("nothing");
}

// "hybridSleep" gives nullopt although rawValue can produce it, because only the choosable list is
// searched. The comparison is case-sensitive.
std::optional<CriticalAction> choosableCriticalActionFromRawValue(const QString& text) {
    for (const CriticalAction action : choosableCriticalActions) {
        if (rawValue(action) == text) {
            return action;
        }
    }
    return std::nullopt;
}
