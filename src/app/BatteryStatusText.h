#pragma once

#include "BatteryWarningLevel.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

class BatteryDataProvider;
class PreferenceSuite;

// What `pellum status` prints: the battery model, whether the battery service was found, the
// warning level, and the stored adapter details as the preference suite holds them. The plain
// words are in the user's language; the JSON keys and values stay as they are, for scripts.
class BatteryStatusText {
    Q_DECLARE_TR_FUNCTIONS(BatteryStatusText)

public:
    BatteryStatusText(const BatteryDataProvider& provider, const PreferenceSuite& storedDetails,
                      BatteryWarningLevel warning = BatteryWarningLevel::none);

    // One object whose keys are the model's property names; absent values are null.
    QJsonObject json() const;
    // The same in plain words, one line each.
    QString plain() const;

private:
    const BatteryDataProvider& provider_;
    const PreferenceSuite& storedDetails_;
    BatteryWarningLevel warning_;
};
