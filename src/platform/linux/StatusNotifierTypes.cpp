/*
 * Turns pictures and tool tips into the form they have on D-Bus, and back. The order in which an
 * operator streams the fields fixes the type's signature, and the reading operator has to take
 * them in the same order, so the two change together. A tool tip streams its pictures through the
 * image operators. QtDBus can only carry these types once registerStatusNotifierTypes has run.
 */
#include "StatusNotifierTypes.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>

StatusNotifierImage StatusNotifierImage::fromImage(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // Whatever the source format, each pixel is now one 32-bit word with alpha on top, not
    // premultiplied.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    StatusNotifierImage result{argb.width(), argb.height(), {}};
    // Widened before multiplying, so that a large picture does not overflow int; 22 by 22 pixels
    // take 1936 bytes.
    result.pixels.resize(qsizetype(argb.width()) * argb.height() * 4);
    auto* out = reinterpret_cast<uchar*>(result.pixels.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // The bytes come out as A, R, G, B on any machine: 0x80FF0000 becomes 80 FF 00 00.
            qToBigEndian(row[x], out);
            out += 4;
        }
    }
    return result;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierImage& image) {
    argument.beginStructure();
    argument << image.width << image.height << image.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierImage& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.images << toolTip.title << toolTip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.images >> toolTip.title >> toolTip.description;
    argument.endStructure();
    return argument;
}

void registerStatusNotifierTypes() {
    qDBusRegisterMetaType<StatusNotifierImage>();
    // The list is a type of its own to QtDBus; registering its element does not cover it.
    qDBusRegisterMetaType<StatusNotifierImageList>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
}
