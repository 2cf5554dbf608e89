#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

// Vendor names of USB vendor ids, from the system's hardware database (udev's hwdb.bin, which
// holds the usb.ids list). A system without it simply has no names. Each id is looked up once;
// the database is opened for the look-up alone, so that its mapping does not stay resident.
class UsbVendorNames {
public:
    // The system's database.
    UsbVendorNames();
    // The database compiled at the path (by systemd-hwdb); an empty path is no database.
    explicit UsbVendorNames(QString databasePath);

    std::optional<QString> name(quint16 vendorId);

private:
    std::optional<QString> lookUp(quint16 vendorId) const;

    // Absent: the system's.
    std::optional<QString> databasePath_;
    QMutex mutex_;
    QHash<quint16, std::optional<QString>> known_;
};
