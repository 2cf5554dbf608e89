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
    QString add(const QString& subsystem, const QString& name, const Attributes& attributes,
                const QString& parent = QString());
    // Adds a power_supply device.
    QString addSupply(const QString& name, const Attributes& attributes,
                      const QString& parent = QString()) {
        return add(QStringLiteral("power_supply"), name, attributes, parent);
    }
    // Lists a device in /sys/class/<className> as the kernel does for class devices that umockdev
    // files under /sys/bus (Type-C ports and partners).
    bool linkClass(const QString& className, const QString& device);
    void set(const QString& device, const QString& attribute, const QString& value);
    // Sends a change uevent, which UPower reacts to at once.
    void changed(const QString& device);
    // Sends a remove uevent and takes the device away.
    void remove(const QString& device);
    // Where the test bed keeps a sysfs path in the real file system.
    QString realPath(const QString& sysfsPath) const;

private:
    UMockdevTestbed* testbed_;
};
