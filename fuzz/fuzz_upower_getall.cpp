// A UPower device's GetAll reply, as QtDBus hands it over: the properties the reader looks at,
// each of the right kind or of any other, described and read as the battery's time and charge.
#include "BatteryDataFromIOPS.h"
#include "DBusValues.h"
#include "FuzzSupport.h"
#include "PowerSourceListing.h"
#include "UPowerPowerSources.h"
#include "UPowerSnapshot.h"

#include <array>

namespace {

// The order is part of the input format: each name draws its bytes in turn, so moving or adding
// one changes what a saved input means.
constexpr std::array PROPERTIES{"Type",       "State",       "Model",      "IsPresent",
                                "Percentage", "TimeToEmpty", "TimeToFull", "PowerSupply",
                                "NativePath", "Energy",      "EnergyFull"};

// Picks the value's type from the name, so that the reader gets past its type checks. Names that
// match no branch, Percentage, Energy and EnergyFull, end as real numbers.
QVariant typical(const char* name, FuzzedDataProvider& input) {
    const QByteArray property(name);
    if (property == "Type" || property == "State") {
        return QVariant::fromValue(input.ConsumeIntegralInRange<uint>(0, 12));
    }
    if (property == "IsPresent" || property == "PowerSupply") {
        return QVariant::fromValue(input.ConsumeBool());
    }
    if (property == "TimeToEmpty" || property == "TimeToFull") {
        // The whole signed 64-bit range, so negative and huge times turn up too.
        return QVariant::fromValue(input.ConsumeIntegral<qlonglong>());
    }
    if (property == "Model" || property == "NativePath") {
        return QVariant::fromValue(DBusValues::text(input));
    }
    return QVariant::fromValue(DBusValues::real(input));
}

class Listing final : public PowerSourceListing {
public:
    explicit Listing(QList<std::optional<QVariantMap>> descriptions)
        : descriptions_(std::move(descriptions)) {}
    std::unique_ptr<PowerSourceSnapshot> snapshot() override {
        // Passes the list without moving it out, so that every snapshot starts from the same
        // devices.
        return std::make_unique<UPowerSnapshot>(descriptions_);
    }

private:
    QList<std::optional<QVariantMap>> descriptions_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    QList<std::optional<QVariantMap>> descriptions;
    const int devices = input.ConsumeIntegralInRange(1, 3);
    for (int device = 0; device < devices; ++device) {
        QVariantMap reply;
        for (const char* name : PROPERTIES) {
            // One draw decides whether the property is there at all, a second whether its type
            // fits, so missing and mistyped properties mix within one reply.
            if (input.ConsumeBool()) {
                reply.insert(QLatin1String(name),
                             input.ConsumeBool() ? typical(name, input) : DBusValues::value(input));
            }
        }
        // With three devices the flag is true, false, false.
        descriptions.append(UPowerPowerSources::describe(reply, device == 0));
    }
    BatteryDataFromIOPS battery(std::make_unique<Listing>(descriptions),
                                FuzzSupport::silentLogger());
    // Nothing checks the result: a run fails only by crashing or tripping a sanitizer.
    [[maybe_unused]] const auto times = battery.times();
    return 0;
}
