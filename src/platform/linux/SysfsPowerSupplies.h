#pragma once

#include "PowerSupplyReading.h"

#include <QList>
#include <QString>
#include <memory>

// The entries of the power_supply class that concern the machine itself, read at one moment.
struct PowerSupplySnapshot {
    // Batteries that power the machine, in name order.
    QList<PowerSupplyReading> batteries;
    // Mains, USB and other supplies of the machine, in name order.
    QList<PowerSupplyReading> adapters;
};

struct SysfsEntryFiles;
struct EntryReading;

// Reads the kernel's power_supply class under a root directory (/sys/class/power_supply on a
// running system). Entries whose scope is Device (a mouse's or a keyboard's battery) and batteries
// whose present is 0 are left out. The folders and files read stay open for the next reading
// (copies share them); a reader may be used from several threads.
class SysfsPowerSupplies {
public:
    static constexpr const char* SYSTEM_ROOT = "/sys/class/power_supply";

    explicit SysfsPowerSupplies(QString root = QString::fromLatin1(SYSTEM_ROOT));

    const QString& root() const { return root_; }
    PowerSupplySnapshot read() const;

private:
    EntryReading readEntry(const QByteArray& name, const SysfsEntryFiles& files) const;
    void readBattery(PowerSupplyReading& reading, const SysfsEntryFiles& entry) const;
    struct OpenFolders;
    struct OpenEntry;
    // The charge-control values that a battery's uevent listing lacks, from the files of its
    // folder that hold them; the folder is listed when it never was or when relist says.
    void readChargeControlFiles(OpenEntry& entry, bool relist, PowerSupplyReading& battery) const;
    // True when it read files outside the entry too.
    bool readAdapter(PowerSupplyReading& reading, const SysfsEntryFiles& entry) const;
    std::optional<quint16> typeCPartnerVendor(const PowerSupplyReading& reading) const;

    QString root_;
    QString typeCRoot_;
    std::shared_ptr<OpenFolders> open_;
};
