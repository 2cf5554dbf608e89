#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

class QImage;

// One picture of the StatusNotifierItem protocol, a(iiay): ARGB32 pixels in network byte order,
// rows top to bottom.
struct StatusNotifierImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;

    static StatusNotifierImage fromImage(const QImage& image);
    friend bool operator==(const StatusNotifierImage&, const StatusNotifierImage&) = default;
};
using StatusNotifierImageList = QList<StatusNotifierImage>;

// The item's tool tip, (sa(iiay)ss): icon name, icon pictures, title, description.
struct StatusNotifierToolTip {
    QString iconName;
    StatusNotifierImageList images;
    QString title;
    QString description;

    friend bool operator==(const StatusNotifierToolTip&, const StatusNotifierToolTip&) = default;
};

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierImage& image);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip);

// Registers the types with QtDBus; safe to call more than once.
void registerStatusNotifierTypes();

Q_DECLARE_METATYPE(StatusNotifierImage)
Q_DECLARE_METATYPE(StatusNotifierToolTip)
