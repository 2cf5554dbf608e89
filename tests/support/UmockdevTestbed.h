#pragma once

#include <QList>
#include <QPair>
#include <QString>

typedef struct _UMockdevTestbed UMockdevTestbed;

// A umockdev test bed: a fake /sys that the process (run under umockdev-wrapper) and the
// children it starts see through plain file reads.
class UmockdevTestbed {
public:
    using Attributes = QList<QPair<QString, QString>>;

    UmockdevTestbed();
    ~UmockdevTestbed();
    UmockdevTestbed(const UmockdevTestbed&) = delete;
    UmockdevTestbed& operator=(const UmockdevTestbed&) = delete;

    // True when umockdev's preload library is in LD_PRELOAD, without which nothing is faked.
    static bool preloaded();

    // Adds a device and gives its sysfs path; parent is the sysfs path of another device or empty.
    // The properties are the device's uevent variables, which its uevent file lists.
    QString add(const QString& subsystem, const QString& name, const Attributes& attributes,
                const QString& parent = QString(), const Attributes& properties = {});
    // Adds a power_supply device.
    QString addSupply(const QString& name, const Attributes& attributes,
                      const QString& parent = QString(), const Attributes& properties = {}) {
        return add(QStringLiteral("power_supply"), name, attributes, parent, properties);
    }
    // Lists a device in /sys/class/<className> as the kernel does for class devices that umockdev
    // files under /sys/bus (Type-C ports and partners).
    bool linkClass(const QString& className, const QString& device);
    void set(const QString& device, const QString& attribute, const QString& value);
    // Sets a uevent variable in the device's uevent file, rewritten in place as the kernel's
    // changes (umockdev's own call replaces the file, which a reader holding it open would miss).
    bool setProperty(const QString& device, const QString& property, const QString& value);
    // Sends a change uevent, which UPower reacts to at once.
    void changed(const QString& device);
    // Sends a remove uevent and takes the device away.
    void remove(const QString& device);
    // Where the test bed keeps a sysfs path in the real file system.
    QString realPath(const QString& sysfsPath) const;

private:
    UMockdevTestbed* testbed_;
};
