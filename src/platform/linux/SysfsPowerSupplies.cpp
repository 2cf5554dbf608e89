#include "SysfsPowerSupplies.h"

#include "PowerSupplyAnnouncements.h"
#include "SysfsAttribute.h"
#include "SysfsEntryFiles.h"
#include "SysfsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <algorithm>
#include <array>
#include <dirent.h>
#include <map>

namespace {

QStringList entryNames(const QString& directory) {
    QStringList names;
    DIR* listing = ::opendir(directory.toLocal8Bit().constData());
    if (!listing) {
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] != '.') {
            names.append(QString::fromLocal8Bit(entry->d_name));
        }
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// What one entry gives a snapshot.
struct EntryReading {
    enum class Kind { leftOut, battery, adapter };
    Kind kind = Kind::leftOut;
    PowerSupplyReading reading;
    // False when files outside the entry went into it (a Type-C supply's vendor, from its port's
    // partner): it may change while the entry's own listing stays the same.
    bool fromEntryAlone = true;
};

// One entry's folder, by the inode it was listed with, so that an entry that went and came back
// is opened anew.
struct SysfsPowerSupplies::OpenEntry {
    ino_t inode = 0;
    SysfsFolder folder;
    // What the entry's uevent listing last read as, and what was made of it: an unchanged
    // listing (the common case from one tick to the next) is not parsed again.
    QByteArray listing;
    std::optional<EntryReading> reading;
    // Its uevent file gave no type: only the attribute files are read from then on.
    bool ueventUntyped = false;
    // The charge-control files of the folder's last listing, for a battery whose uevent
    // listing lacks them; absent until the folder is listed, which it is again with the
    // class.
    std::optional<QList<SysfsFolder::Item>> chargeControlFiles;
};

// The folders kept open from one reading to the next: the class's own and each entry's, by the
// entry's name. Copies of a reader share them.
struct SysfsPowerSupplies::OpenFolders {
    QMutex mutex;
    SysfsFolder root;
    // The class folder's last listing, made again when the kernel announced a device, when an
    // entry could not be read, and every READINGS_PER_LISTING readings in any case (announcements
    // do not reach every sandbox).
    std::optional<QList<SysfsFolder::Item>> listed;
    PowerSupplyAnnouncements announcements;
    int readingsSinceListing = 0;
    bool entryUnread = false;
    std::map<QByteArray, OpenEntry> entries;
};

namespace {

QByteArray text(const SysfsEntryFiles& entry, const char* attribute) {
    return entry.read(attribute).value_or(QByteArray());
}

std::optional<qint64> integer(const SysfsEntryFiles& entry, const char* attribute) {
    return entry.parsed(attribute, &SysfsAttribute::parseInteger);
}

std::optional<qint64> count(const SysfsEntryFiles& entry, const char* attribute) {
    return entry.parsed(attribute, &SysfsAttribute::parseCount);
}

// Free text from the driver, made one line: a line break or other control character inside it
// would let a name pose as a line of its own wherever it is printed.
std::optional<QString> name(const SysfsEntryFiles& entry, const char* attribute) {
    const auto value = entry.read(attribute);
    if (!value) {
        return std::nullopt;
    }
    QString text = QString::fromUtf8(*value);
    for (QChar& character : text) {
        const QChar::Category category = character.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            character = QLatin1Char(' ');
        }
    }
    text = text.simplified();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

// The device a class entry belongs to: the target of its device link where the kernel makes one,
// otherwise the folder that holds it.
QString parentDevice(const QString& classEntry) {
    const QFileInfo deviceLink(classEntry + QLatin1String("/device"));
    if (deviceLink.isSymLink()) {
        return QDir::cleanPath(deviceLink.symLinkTarget());
    }
    const QFileInfo entry(classEntry);
    const QString resolved = entry.isSymLink() ? entry.symLinkTarget() : entry.absoluteFilePath();
    return QFileInfo(QDir::cleanPath(resolved)).absolutePath();
}

// A listing of the class folder at least once a minute at the tick's pace, announced or not.
constexpr int READINGS_PER_LISTING = 12;

// The charge limit's attribute files. Vendor drivers (thinkpad_acpi, asus-wmi, huawei-wmi,
// lg-laptop, msi-ec, system76_acpi, toshiba_acpi…) add them to the battery as plain files that
// its uevent listing leaves out, except where they register as power-supply extensions (kernel
// 6.14 on); thinkpad_acpi also has them under its own older names.
constexpr const char* START_THRESHOLD = "charge_control_start_threshold";
constexpr const char* END_THRESHOLD = "charge_control_end_threshold";
constexpr const char* BEHAVIOUR = "charge_behaviour";
constexpr const char* THINKPAD_START_THRESHOLD = "charge_start_threshold";
constexpr const char* THINKPAD_END_THRESHOLD = "charge_stop_threshold";
constexpr std::array<const char*, 5> CHARGE_CONTROL_FILES{
    START_THRESHOLD, END_THRESHOLD, BEHAVIOUR, THINKPAD_START_THRESHOLD, THINKPAD_END_THRESHOLD};

// The UCSI driver names its supplies "ucsi-source-psy-<device><connector number>".
constexpr const char* UCSI_SUPPLY_PREFIX = "ucsi-source-psy-";
// The vendor id is the low half of the partner's ID header VDO.
constexpr quint64 VENDOR_ID_MASK = 0xffff;

} // namespace

SysfsPowerSupplies::SysfsPowerSupplies(QString root)
    : root_(std::move(root))
    , typeCRoot_(QDir::cleanPath(root_ + QLatin1String("/../typec")))
    , open_(std::make_shared<OpenFolders>()) {}

PowerSupplySnapshot SysfsPowerSupplies::read() const {
    PowerSupplySnapshot snapshot;
    const QMutexLocker lock(&open_->mutex);
    OpenFolders& open = *open_;
    if (!open.root.isOpen() && !open.root.open(QFile::encodeName(root_))) {
        open.entries.clear();
        return snapshot;
    }
    // Announcements are taken before the listing: one made during it is heard next time.
    const bool announced = open.announcements.anySince();
    ++open.readingsSinceListing;
    const bool relisted = announced || !open.listed || open.entryUnread ||
                          open.readingsSinceListing >= READINGS_PER_LISTING;
    if (relisted) {
        open.listed = open.root.list();
        open.readingsSinceListing = 0;
        open.entryUnread = false;
    }
    const QList<SysfsFolder::Item> listed = *open.listed;
    if (listed.isEmpty()) {
        // An empty class may be a folder that has since been replaced: looked up afresh next time.
        open.root = SysfsFolder();
        open.listed.reset();
    }
    for (auto entry = open.entries.begin(); entry != open.entries.end();) {
        // Entries that are gone close their folders and files here.
        entry =
            SysfsFolder::find(listed, entry->first) ? std::next(entry) : open.entries.erase(entry);
    }
    for (const SysfsFolder::Item& item : listed) {
        auto [at, added] = open.entries.try_emplace(item.name);
        OpenEntry& current = at->second;
        if (added || current.inode != item.inode) {
            current = OpenEntry();
            current.inode = item.inode;
        }
        if (!current.folder.isOpen() && !current.folder.open(item.name, open.root.descriptor())) {
            open.entryUnread = true;
            open.entries.erase(at);
            continue;
        }
        const SysfsEntryFiles files(current.folder, !current.ueventUntyped,
                                    current.reading ? QByteArrayView(current.listing)
                                                    : QByteArrayView());
        open.entryUnread = open.entryUnread || files.ueventUnread;
        current.ueventUntyped = current.ueventUntyped || files.untyped;
        EntryReading fresh;
        if (!files.asBefore) {
            fresh = readEntry(item.name, files);
            if (!files.listing.isEmpty() && fresh.fromEntryAlone) {
                current.listing = files.listing.toByteArray();
                current.reading = fresh;
            } else {
                current.listing.clear();
                current.reading.reset();
            }
        }
        const EntryReading& read = files.asBefore ? *current.reading : fresh;
        switch (read.kind) {
        case EntryReading::Kind::battery:
            snapshot.batteries.append(read.reading);
            if (files.uevent || files.asBefore) {
                readChargeControlFiles(current, relisted, snapshot.batteries.last());
            }
            break;
        case EntryReading::Kind::adapter:
            snapshot.adapters.append(read.reading);
            break;
        case EntryReading::Kind::leftOut:
            break;
        }
    }
    return snapshot;
}

EntryReading SysfsPowerSupplies::readEntry(const QByteArray& name,
                                           const SysfsEntryFiles& files) const {
    EntryReading entry;
    PowerSupplyReading& reading = entry.reading;
    reading.name = QFile::decodeName(name);
    reading.path = root_ + QLatin1Char('/') + reading.name;
    if (text(files, "scope") == "Device") {
        return entry;
    }
    reading.type = text(files, "type");
    if (reading.type.isEmpty()) {
        return entry;
    }
    if (reading.type == "Battery") {
        // A missing present counts as present: many drivers do not report it.
        if (integer(files, "present") == 0) {
            return entry;
        }
        readBattery(reading, files);
        entry.kind = EntryReading::Kind::battery;
    } else {
        entry.fromEntryAlone = !readAdapter(reading, files);
        entry.kind = EntryReading::Kind::adapter;
    }
    return entry;
}

void SysfsPowerSupplies::readChargeControlFiles(OpenEntry& entry, bool relist,
                                                PowerSupplyReading& battery) const {
    if (battery.chargeControlStartThreshold && battery.chargeControlEndThreshold &&
        !battery.chargeBehaviour.isEmpty()) {
        return;
    }
    if (!entry.chargeControlFiles || relist) {
        QList<SysfsFolder::Item> found;
        // In the listing's order, which SysfsFolder::find relies on.
        for (const SysfsFolder::Item& item : entry.folder.list()) {
            if (std::any_of(CHARGE_CONTROL_FILES.begin(), CHARGE_CONTROL_FILES.end(),
                            [&](const char* name) { return item.name == name; })) {
                found.append(item);
            }
        }
        entry.chargeControlFiles = found;
    }
    const QList<SysfsFolder::Item> files = *entry.chargeControlFiles;
    // The first of the names that the folder has, as read now, trimmed.
    const auto value = [&](std::initializer_list<const char*> names, auto parse) {
        for (const char* name : names) {
            const SysfsFolder::Item* item = SysfsFolder::find(files, name);
            if (!item) {
                continue;
            }
            char buffer[SysfsAttribute::READ_LIMIT];
            const std::optional<QByteArrayView> raw = entry.folder.read(*item, buffer);
            if (!raw) {
                // Gone with the driver, say: the folder is listed again next time.
                entry.chargeControlFiles.reset();
                return decltype(parse(QByteArrayView()))();
            }
            return parse(raw->trimmed());
        }
        return decltype(parse(QByteArrayView()))();
    };
    if (!battery.chargeControlStartThreshold) {
        battery.chargeControlStartThreshold =
            value({START_THRESHOLD, THINKPAD_START_THRESHOLD}, &SysfsAttribute::parseCount);
    }
    if (!battery.chargeControlEndThreshold) {
        battery.chargeControlEndThreshold =
            value({END_THRESHOLD, THINKPAD_END_THRESHOLD}, &SysfsAttribute::parseCount);
    }
    if (battery.chargeBehaviour.isEmpty()) {
        battery.chargeBehaviour =
            value({BEHAVIOUR}, [](QByteArrayView text) { return text.toByteArray(); });
    }
}

void SysfsPowerSupplies::readBattery(PowerSupplyReading& reading,
                                     const SysfsEntryFiles& entry) const {
    reading.status = text(entry, "status");
    reading.health = text(entry, "health");
    reading.capacity = count(entry, "capacity");
    reading.energyNow = count(entry, "energy_now");
    reading.energyFull = count(entry, "energy_full");
    reading.energyFullDesign = count(entry, "energy_full_design");
    reading.chargeNow = count(entry, "charge_now");
    reading.chargeFull = count(entry, "charge_full");
    reading.chargeFullDesign = count(entry, "charge_full_design");
    reading.voltageMinDesign = count(entry, "voltage_min_design");
    reading.voltageMaxDesign = count(entry, "voltage_max_design");
    reading.voltageNow = count(entry, "voltage_now");
    reading.powerNow = integer(entry, "power_now");
    reading.currentNow = integer(entry, "current_now");
    reading.cycleCount = integer(entry, "cycle_count");
    reading.temp = integer(entry, "temp");
    reading.timeToEmptyNow = count(entry, "time_to_empty_now");
    reading.timeToFullNow = count(entry, "time_to_full_now");
    reading.timeToEmptyAvg = count(entry, "time_to_empty_avg");
    reading.timeToFullAvg = count(entry, "time_to_full_avg");
    reading.chargeControlStartThreshold = count(entry, START_THRESHOLD);
    if (!reading.chargeControlStartThreshold) {
        reading.chargeControlStartThreshold = count(entry, THINKPAD_START_THRESHOLD);
    }
    reading.chargeControlEndThreshold = count(entry, END_THRESHOLD);
    if (!reading.chargeControlEndThreshold) {
        reading.chargeControlEndThreshold = count(entry, THINKPAD_END_THRESHOLD);
    }
    reading.chargeBehaviour = text(entry, BEHAVIOUR);
    reading.serialNumber = name(entry, "serial_number");
    reading.manufacturer = name(entry, "manufacturer");
    reading.modelName = name(entry, "model_name");
}

bool SysfsPowerSupplies::readAdapter(PowerSupplyReading& reading,
                                     const SysfsEntryFiles& entry) const {
    reading.online = integer(entry, "online");
    if (reading.online != 1) {
        return false;
    }
    reading.voltageNow = count(entry, "voltage_now");
    reading.currentMax = count(entry, "current_max");
    reading.manufacturer = name(entry, "manufacturer");
    reading.modelName = name(entry, "model_name");
    if (reading.manufacturer || !reading.name.startsWith(QLatin1String(UCSI_SUPPLY_PREFIX))) {
        return false;
    }
    reading.partnerVendorId = typeCPartnerVendor(reading);
    return true;
}

std::optional<quint16>
SysfsPowerSupplies::typeCPartnerVendor(const PowerSupplyReading& reading) const {
    const QString prefix = QLatin1String(UCSI_SUPPLY_PREFIX);
    // Connector n of a UCSI device is the n-th Type-C port of that device.
    const QString device = parentDevice(reading.path);
    const QString deviceName = QFileInfo(device).fileName();
    if (!reading.name.mid(prefix.size()).startsWith(deviceName)) {
        return std::nullopt;
    }
    bool numbered = false;
    const int connector = reading.name.mid(prefix.size() + deviceName.size()).toInt(&numbered);
    if (!numbered || connector < 1) {
        return std::nullopt;
    }
    QList<std::pair<int, QString>> ports;
    for (const QString& portName : entryNames(typeCRoot_)) {
        bool isPort = false;
        const int index = portName.mid(4).toInt(&isPort);
        if (portName.startsWith(QLatin1String("port")) && isPort &&
            parentDevice(typeCRoot_ + QLatin1Char('/') + portName) == device) {
            ports.append({index, portName});
        }
    }
    std::sort(ports.begin(), ports.end());
    if (connector > ports.size()) {
        return std::nullopt;
    }
    const auto header =
        SysfsAttribute::read(typeCRoot_ + QLatin1Char('/') + ports[connector - 1].second +
                             QLatin1String("-partner/identity/id_header"));
    const std::optional<quint64> vdo =
        header ? SysfsAttribute::parseUnsigned(*header) : std::nullopt;
    if (!vdo || (*vdo & VENDOR_ID_MASK) == 0) {
        return std::nullopt;
    }
    return quint16(*vdo & VENDOR_ID_MASK);
}
