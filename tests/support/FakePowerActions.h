#pragma once

#include "PowerActions.h"

// Power actions that the test allows, answered at once, and that are only recorded when run.
class FakePowerActions final : public PowerActions {
    Q_OBJECT

public:
    using PowerActions::PowerActions;

    void refreshAvailable() override {
        ++refreshes;
        Q_EMIT availableChanged();
    }
    QList<CriticalAction> available() const override { return allowed; }
    void run(CriticalAction action) override { ran.append(action); }

    QList<CriticalAction> allowed{CriticalAction::suspend, CriticalAction::hibernate,
                                  CriticalAction::powerOff};
    int refreshes = 0;
    QList<CriticalAction> ran;
};
