#pragma once

#include "PellumExport.h"

#include <QObject>
#include <QString>
#include <optional>

class Logger;
class PreferenceSuite;

// The details of the last power adapter seen, kept in the preference suite so that they outlive
// unplugging and restarts. Each property reads and writes the preference key of its own name.
//
// Writing an absent value never removes a key (only deleteAll does) and writing the stored value
// again neither writes nor notifies; adapterCurrentStored notifies on every assignment.
class PELLUM_EXPORT StoredData : public QObject {
    Q_OBJECT

public:
    StoredData(PreferenceSuite& defaults, Logger& logger, QObject* parent = nullptr);

    static StoredData& shared();

    std::optional<QString> adapterNameStored() const;
    std::optional<QString> adapterManufacturerStored() const;
    std::optional<qint64> adapterWattsStored() const;
    std::optional<float> adapterVoltageStored() const;
    std::optional<float> adapterCurrentStored() const;

    void setAdapterNameStored(const std::optional<QString>& value);
    void setAdapterManufacturerStored(const std::optional<QString>& value);
    void setAdapterWattsStored(std::optional<qint64> value);
    void setAdapterVoltageStored(std::optional<float> value);
    void setAdapterCurrentStored(std::optional<float> value);

    // Removes the five keys without notifying.
    void deleteAll();

Q_SIGNALS:
    void adapterNameStoredChanged();
    void adapterManufacturerStoredChanged();
    void adapterWattsStoredChanged();
    void adapterVoltageStoredChanged();
    void adapterCurrentStoredChanged();

private:
    PreferenceSuite& defaults_;
    Logger& logger_;
};
