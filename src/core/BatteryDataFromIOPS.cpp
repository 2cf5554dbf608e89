/*
 * Scans the system's power sources for an internal battery, keeps its description and reads the
 * remaining times from it. Construction does one scan and timeValue does another before each
 * answer. A scan that fails or finds no battery leaves batteryInfo_ as it was, so timeValue then
 * answers from the last description found.
 */
#include "BatteryDataFromIOPS.h"

#include "Logger.h"

#include <cstring>

namespace {
// The stored type is checked first because QVariant would also convert strings and floating-point
// values; those count as missing here.
std::optional<qint64> integerEntry(const QVariantMap& description, const QString& name) {
    const auto found = description.constFind(name);
    if (found == description.constEnd()) {
        return std::nullopt;
    }
    switch (found->typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return found->toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong: {
        bool fits = false;
        const qint64 value = found->toLongLong(&fits);
        return fits ? std::optional(value) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
} // namespace

BatteryDataFromIOPS::BatteryDataFromIOPS(std::unique_ptr<PowerSourceListing> listing,
                                         Logger& logger)
    : listing_(std::move(listing))
    , logger_(logger) {
    refresh();
}

// Logs a failure once for as long as it repeats: three failed snapshots in a row give one line,
// and a different failure gives another. Only the pointer is kept, so the line must outlive this
// object, as a string literal does.
void BatteryDataFromIOPS::fail(const char* line) {
    if (failure_ == nullptr || std::strcmp(failure_, line) != 0) {
        logger_.error("%s", line);
        failure_ = line;
    }
}

void BatteryDataFromIOPS::refresh() {
    const std::unique_ptr<PowerSourceSnapshot> snapshot = listing_->snapshot();
    if (!snapshot) {
        fail("IOPSCopyPowerSourcesInfo returned NULL");
        return;
    }
    const std::optional<QList<int>> sources = snapshot->sources();
    if (!sources) {
        fail("IOPSCopyPowerSourcesList returned NULL");
        return;
    }
    if (sources->isEmpty()) {
        fail("IOPSCopyPowerSourcesList returned an empty array of power sources");
        return;
    }
    // The first internal battery ends the scan. An empty description or one of another type is
    // passed over, but a missing one aborts the scan, even if a battery would follow in the list.
    for (const int source : *sources) {
        const std::optional<QVariantMap> description = snapshot->description(source);
        if (!description) {
            fail("IOPSGetPowerSourceDescription returned NULL");
            return;
        }
        if (description->isEmpty()) {
            continue;
        }
        const QVariant type = description->value(QStringLiteral("Type"));
        if (type.typeId() != QMetaType::QString) {
            continue;
        }
        if (type.toString() == QLatin1String("InternalBattery")) {
            // Forgetting the failure lets the same one be logged again if it returns after this
            // success.
            failure_ = nullptr;
            batteryInfo_ = *description;
            // Clearing the flag keeps later scans from repeating the message.
            if (entryFlag_) {
                logger_.info("Connection to IOPowerSources successful");
                entryFlag_ = false;
            }
            return;
        }
    }
    // A scan without a failure, if without a battery: a failure after it is a new one.
    failure_ = nullptr;
}

// Each call takes a new snapshot, so asking for both times reads two separate states. The integer
// is passed on unchanged, sign included, and an absent or non-integer entry gives nullopt.
std::optional<qint64> BatteryDataFromIOPS::timeValue(bool toEmpty) {
    refresh();
    if (!batteryInfo_ || batteryInfo_->isEmpty()) {
        return std::nullopt;
    }
    return integerEntry(*batteryInfo_, toEmpty ? QStringLiteral("Time to Empty")
                                               : QStringLiteral("Time to Full Charge"));
}
