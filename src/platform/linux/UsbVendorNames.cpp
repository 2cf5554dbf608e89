#include "UsbVendorNames.h"

#include <QFile>

QStringList UsbVendorNames::systemFiles() {
    return {QStringLiteral("/usr/share/misc/usb.ids"), QStringLiteral("/usr/share/hwdata/usb.ids"),
            QStringLiteral("/var/lib/usbutils/usb.ids")};
}

UsbVendorNames::UsbVendorNames(QStringList files) : files_(std::move(files)) {}

std::optional<QString> UsbVendorNames::name(quint16 vendorId) {
    const QMutexLocker lock(&mutex_);
    const auto found = known_.constFind(vendorId);
    if (found != known_.constEnd()) {
        return *found;
    }
    const std::optional<QString> vendor = lookUp(vendorId);
    known_.insert(vendorId, vendor);
    return vendor;
}

// Vendor lines are "vvvv  Name" at the start of a line, in ascending order of the id; device and
// interface lines below them are indented. The class lists at the end start with a letter.
std::optional<QString> UsbVendorNames::lookUp(quint16 vendorId) const {
    const QByteArray wanted = QByteArray::number(vendorId, 16).rightJustified(4, '0');
    for (const QString& path : files_) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (line.size() < 7 || line[0] == '#' || line[0] == '\t' || line[4] != ' ') {
                continue;
            }
            bool isHex = false;
            const uint id = line.left(4).toUInt(&isHex, 16);
            if (!isHex) {
                break;
            }
            if (id == vendorId && line.left(4).toLower() == wanted) {
                const QString vendor = QString::fromUtf8(line.mid(6)).trimmed();
                return vendor.isEmpty() ? std::nullopt : std::optional(vendor);
            }
            if (id > vendorId) {
                break;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}
