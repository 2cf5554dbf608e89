#pragma once

#include <QJsonObject>
#include <QString>

class BatteryDataProvider;
class PreferenceSuite;

// What `pellum status` prints: the battery model, whether the battery service was found, and the
// stored adapter details as the preference suite holds them.
class BatteryStatusText {
public:
    BatteryStatusText(const BatteryDataProvider& provider, const PreferenceSuite& storedDetails);

    // One object whose keys are the model's property names; absent values are null.
    QJsonObject json() const;
    // The same in plain words, one line each.
    QString plain() const;

private:
    const BatteryDataProvider& provider_;
    const PreferenceSuite& storedDetails_;
};
