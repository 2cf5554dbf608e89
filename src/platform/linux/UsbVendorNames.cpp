/*
 * Turns a USB vendor id into a name through sd-hwdb and remembers the answer. name() holds the
 * mutex across cache check, look-up and insertion, so two threads asking for one id cannot both
 * open the database.
 */
#include "UsbVendorNames.h"

#include <QFile>
#include <systemd/sd-hwdb.h>

UsbVendorNames::UsbVendorNames() = default;

UsbVendorNames::UsbVendorNames(QString databasePath) : databasePath_(std::move(databasePath)) {}

std::optional<QString> UsbVendorNames::name(quint16 vendorId) {
    const QMutexLocker lock(&mutex_);
    const auto found = known_.constFind(vendorId);
    if (found != known_.constEnd()) {
        return *found;
    }
    const std::optional<QString> vendor = lookUp(vendorId);
    // An absent result is stored too, so an id without a name, or a database that failed to open,
    // is not tried again.
    known_.insert(vendorId, vendor);
    return vendor;
}

std::optional<QString> UsbVendorNames::lookUp(quint16 vendorId) const {
    if (databasePath_ && databasePath_->isEmpty()) {
        return std::nullopt;
    }
    sd_hwdb* database = nullptr;
    const int opened =
        databasePath_
            ? sd_hwdb_new_from_path(QFile::encodeName(*databasePath_).constData(), &database)
            : sd_hwdb_new(&database);
    if (opened < 0) {
        return std::nullopt;
    }
    // udev names a device's vendor from the entry of its vendor id alone, "usb:vXXXX*", whatever
    // the rest of its modalias.
    const QByteArray modalias =
        "usb:v" + QByteArray::number(vendorId, 16).toUpper().rightJustified(4, '0');
    const char* value = nullptr;
    std::optional<QString> vendor;
    if (sd_hwdb_get(database, modalias.constData(), "ID_VENDOR_FROM_DATABASE", &value) >= 0 &&
        value != nullptr) {
        if (const QString text = QString::fromUtf8(value).simplified(); !text.isEmpty()) {
            vendor = text;
        }
    }
    // The value belongs to the database, so its text is copied into a QString before this release.
    sd_hwdb_unref(database);
    return vendor;
}
