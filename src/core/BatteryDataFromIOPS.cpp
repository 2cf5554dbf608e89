/*
 * Finds the internal battery among the listed power sources and keeps its description, from which
 * the two times are read. Each refresh takes a new snapshot, asks it for the sources and then for
 * each description until the battery turns up. Every step that fails goes through one function,
 * which keeps a lasting failure from filling the log.
 */
#include "BatteryDataFromIOPS.h"

#include "Logger.h"

#include <cstring>

namespace {
// Accepts only integer types: a double 90.0 or the text "90" gives absent, although QVariant could
// convert both.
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

void BatteryDataFromIOPS::fail(const SourceLogLine& line) {
    // Compares the text, not the pointer, so equal messages count as one failure. Only the pointer
    // is kept, so the text must outlive its use here. Failures A, A, B, A give three log lines.
    if (failure_ == nullptr || std::strcmp(failure_, line.text) != 0) {
        logger_.log(line.level, "%s", line.text);
        failure_ = line.text;
    }
}

void BatteryDataFromIOPS::refresh() {
    const std::unique_ptr<PowerSourceSnapshot> snapshot = listing_->snapshot();
    if (!snapshot) {
        fail(listing_->logLines().noSnapshot);
        return;
    }
    const std::optional<QList<int>> sources = snapshot->sources();
    if (!sources) {
        fail(listing_->logLines().noList);
        return;
    }
    if (sources->isEmpty()) {
        fail(listing_->logLines().emptyList);
        return;
    }
    for (const int source : *sources) {
        const std::optional<QVariantMap> description = snapshot->description(source);
        // A missing description ends the whole scan, even if the battery would come later in the
        // list; an empty one only skips that source.
        if (!description) {
            fail(listing_->logLines().noDescription);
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
            failure_ = nullptr;
            batteryInfo_ = *description;
            // Logged for the first battery found in this object's lifetime, not again after a
            // failure has passed.
            if (entryFlag_) {
                const SourceLogLine connected = listing_->logLines().connected;
                logger_.log(connected.level, "%s", connected.text);
                entryFlag_ = false;
            }
            return;
        }
    }
    // A scan without a failure, if without a battery: a failure after it is a new one.
    failure_ = nullptr;
}

BatteryDataFromIOPS::Times BatteryDataFromIOPS::times() {
    // The result of the refresh is not checked: after a failure, or a scan without a battery, the
    // times come from the last description kept.
    refresh();
    if (!batteryInfo_ || batteryInfo_->isEmpty()) {
        return {};
    }
    return {integerEntry(*batteryInfo_, QStringLiteral("Time to Empty")),
            integerEntry(*batteryInfo_, QStringLiteral("Time to Full Charge"))};
}
