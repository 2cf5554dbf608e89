#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

// Vendor names of USB vendor ids, from the system's usb.ids list (Debian packages usb.ids and
// hwdata). A system without the list simply has no names. Each id is looked up in the file once.
class UsbVendorNames {
public:
    static QStringList systemFiles();

    explicit UsbVendorNames(QStringList files = systemFiles());

    std::optional<QString> name(quint16 vendorId);

private:
    std::optional<QString> lookUp(quint16 vendorId) const;

    QStringList files_;
    QMutex mutex_;
    QHash<quint16, std::optional<QString>> known_;
};
