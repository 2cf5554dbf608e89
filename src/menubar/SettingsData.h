#pragma once

#include "Icon.h"
#include "PellumExport.h"
#include "PreferenceKey.h"

#include <QObject>
#include <QString>

class Logger;
class PreferenceSuite;

// The persisted choices that shape the status item: the icon of each charging state, the width
// last measured and the release that ran last. The selected icons, the release and the width
// live in the preference suite and are read from it on every access; their writes notify every
// time, even when the value is unchanged. The three default icons notify only on a change.
class PELLUM_EXPORT SettingsData : public QObject {
    Q_OBJECT

public:
    // Repairs each state's stored icon and tracks the release; runningRelease is the release of
    // this program.
    SettingsData(PreferenceSuite& defaults, Logger& logger, QString runningRelease,
                 QObject* parent = nullptr);

    static SettingsData& shared();

    PreferenceSuite& defaults() const { return defaults_; }

    Icon dischargingIconSelectedDefault() const { return dischargingIconSelectedDefault_; }
    Icon chargingIconSelectedDefault() const { return chargingIconSelectedDefault_; }
    Icon chargedIconSelectedDefault() const { return chargedIconSelectedDefault_; }
    void setDischargingIconSelectedDefault(Icon icon);
    void setChargingIconSelectedDefault(Icon icon);
    void setChargedIconSelectedDefault(Icon icon);

    Icon dischargingIconSelected();
    Icon chargingIconSelected();
    Icon chargedIconSelected();
    void setDischargingIconSelected(Icon icon);
    void setChargingIconSelected(Icon icon);
    void setChargedIconSelected(Icon icon);

    QString releaseVersionNumber();
    void setReleaseVersionNumber(const QString& release);

    float statusItemWidth() const;
    void setStatusItemWidth(float width);

Q_SIGNALS:
    void dischargingIconSelectedDefaultChanged();
    void chargingIconSelectedDefaultChanged();
    void chargedIconSelectedDefaultChanged();
    void dischargingIconSelectedChanged();
    void chargingIconSelectedChanged();
    void chargedIconSelectedChanged();
    void releaseVersionNumberChanged();
    void statusItemWidthChanged();

private:
    using Signal = void (SettingsData::*)();

    Icon readSelected(const PreferenceKey<QByteArray>& key, Icon fallback, Signal changed);
    void writeSelected(const PreferenceKey<QByteArray>& key, Icon icon, Signal changed);
    void setDefault(Icon& field, Icon icon, Signal changed);

    PreferenceSuite& defaults_;
    Logger& logger_;
    QString runningRelease_;
    Icon dischargingIconSelectedDefault_;
    Icon chargingIconSelectedDefault_;
    Icon chargedIconSelectedDefault_;
};
