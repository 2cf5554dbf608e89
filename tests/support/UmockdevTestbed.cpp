// umockdev is GLib based: its header comes before any Qt header.
#include "UmockdevTestbed.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>
#include <umockdev.h>
#include <vector>

UmockdevTestbed::UmockdevTestbed() : testbed_(umockdev_testbed_new()) {}

UmockdevTestbed::~UmockdevTestbed() {
    g_object_unref(testbed_);
}

bool UmockdevTestbed::preloaded() {
    return qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("libumockdev-preload"));
}

namespace {

// A NULL-ended list of names and values for umockdev, pointing into storage.
std::vector<gchar*> nameValueList(const UmockdevTestbed::Attributes& pairs,
                                  QByteArrayList& storage) {
    for (const auto& [name, value] : pairs) {
        storage << name.toUtf8() << value.toUtf8();
    }
    // Taken once storage is complete: the pointers hold only while storage lives unchanged, so the
    // caller keeps it. The pairs type=Mains and online=1 give type, Mains, online, 1 and the
    // ending null.
    std::vector<gchar*> list;
    for (QByteArray& item : storage) {
        list.push_back(item.data());
    }
    list.push_back(nullptr);
    return list;
}

} // namespace

QString UmockdevTestbed::add(const QString& subsystem, const QString& name,
                             const Attributes& attributes, const QString& parent,
                             const Attributes& properties) {
    // Both must outlive the umockdev call, since the lists point into them.
    QByteArrayList attributeStorage;
    QByteArrayList propertyStorage;
    std::vector<gchar*> attributeList = nameValueList(attributes, attributeStorage);
    std::vector<gchar*> propertyList = nameValueList(properties, propertyStorage);
    const QByteArray subsystemBytes = subsystem.toUtf8();
    const QByteArray nameBytes = name.toUtf8();
    const QByteArray parentBytes = parent.toUtf8();
    gchar* path =
        umockdev_testbed_add_devicev(testbed_, subsystemBytes.constData(), nameBytes.constData(),
                                     parent.isEmpty() ? nullptr : parentBytes.constData(),
                                     attributeList.data(), propertyList.data());
    // umockdev hands over the path string, so it is copied and then freed with GLib's own call.
    const QString result = QString::fromUtf8(path);
    g_free(path);
    return result;
}

bool UmockdevTestbed::linkClass(const QString& className, const QString& device) {
    const QString root = QString::fromUtf8(umockdev_testbed_get_root_dir(testbed_));
    const QDir folder(root + QStringLiteral("/sys/class/") + className);
    if (!folder.mkpath(QStringLiteral("."))) {
        return false;
    }
    // A relative target keeps the link inside the test bed. For class typec and /sys/devices/port0
    // it is ../../devices/port0, seen from sys/class/typec.
    const QString target = folder.relativeFilePath(root + device);
    return QFile::link(target, folder.filePath(QFileInfo(device).fileName()));
}

// Changes the attribute alone and sends no uevent; call changed() afterwards for a daemon that
// waits for one.
void UmockdevTestbed::set(const QString& device, const QString& attribute, const QString& value) {
    umockdev_testbed_set_attribute(testbed_, device.toUtf8().constData(),
                                   attribute.toUtf8().constData(), value.toUtf8().constData());
}

bool UmockdevTestbed::setProperty(const QString& device, const QString& property,
                                  const QString& value) {
    QFile uevent(realPath(device + QStringLiteral("/uevent")));
    if (!uevent.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArrayList lines = uevent.readAll().split('\n');
    // A text ending in a newline leaves an empty last piece after the split, which would come back
    // as a blank line.
    lines.removeAll(QByteArray());
    // With the = in the prefix, setting TYPE does not overwrite a line that starts with
    // TYPEC_MODE=.
    const QByteArray name = property.toUtf8() + '=';
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const QByteArray& line) { return line.startsWith(name); });
    const QByteArray line = name + value.toUtf8();
    if (found != lines.end()) {
        *found = line;
    } else {
        lines.append(line);
    }
    const QByteArray text = lines.join('\n') + '\n';
    // Reading left the position at the old end, so it goes back to 0 once the file is empty. A
    // short write counts as failure.
    return uevent.resize(0) && uevent.seek(0) && uevent.write(text) == text.size();
}

// Attributes and properties have to be set before this, since a listener may read them as soon as
// the event arrives.
void UmockdevTestbed::changed(const QString& device) {
    umockdev_testbed_uevent(testbed_, device.toUtf8().constData(), "change");
}

void UmockdevTestbed::remove(const QString& device) {
    // As the kernel does, so that a daemon watching the devices sees it go.
    umockdev_testbed_uevent(testbed_, device.toUtf8().constData(), "remove");
    // Last, because the event needs a device that is still in the test bed.
    umockdev_testbed_remove_device(testbed_, device.toUtf8().constData());
}

// The path keeps its leading /sys, so root /tmp/bed and /sys/x give /tmp/bed/sys/x.
QString UmockdevTestbed::realPath(const QString& sysfsPath) const {
    return QString::fromUtf8(umockdev_testbed_get_root_dir(testbed_)) + sysfsPath;
}
