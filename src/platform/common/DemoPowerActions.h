#pragma once

#include "PellumExport.h"
#include "PowerActions.h"

class Logger;

// The power actions of `pellum --demo`: all three offered, none taken. A simulated battery that
// runs out must not suspend the real computer; the log says what would have been done.
class PELLUM_EXPORT DemoPowerActions final : public PowerActions {
    Q_OBJECT

public:
    explicit DemoPowerActions(Logger& logger, QObject* parent = nullptr);

    void refreshAvailable() override;
    QList<CriticalAction> available() const override;
    void run(CriticalAction action) override;

private:
    Logger& logger_;
};
