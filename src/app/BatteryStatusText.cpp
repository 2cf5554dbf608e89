#include "BatteryStatusText.h"

#include "BatteryDataProvider.h"
#include "ChargeLimitControl.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

#include <QJsonValue>
#include <QStringList>
#include <QTextStream>

namespace {

// Floats as their shortest decimal form, so that 0.1f prints as 0.1.
QJsonValue number(float value) {
    return QString::number(value, 'g', 7).toDouble();
}

template <typename Value> QJsonValue orNull(const std::optional<Value>& value) {
    if (!value) {
        return QJsonValue::Null;
    }
    if constexpr (std::is_same_v<Value, float>) {
        return number(*value);
    } else {
        return QJsonValue(*value);
    }
}

template <typename Value> QString words(const std::optional<Value>& value, const char* unit = "") {
    if (!value) {
        return QStringLiteral("unknown");
    }
    if constexpr (std::is_same_v<Value, QString>) {
        return value->isEmpty() ? QStringLiteral("(empty)") : *value;
    } else {
        return QString::number(*value) + QLatin1String(unit);
    }
}

// An adapter's details, each with its unit or its label: "65 W, 20 V, 3.25 A, name: X,
// manufacturer: Y"; absent when none is known.
std::optional<QString> adapterDetails(const std::optional<qint64>& watts,
                                      const std::optional<float>& volts,
                                      const std::optional<float>& amps,
                                      const std::optional<QString>& name,
                                      const std::optional<QString>& manufacturer) {
    if (!watts && !volts && !amps && !name && !manufacturer) {
        return std::nullopt;
    }
    const auto labelled = [](const char* label, const std::optional<QString>& text) {
        return text ? QLatin1String(label) + QStringLiteral(": ") + words(text)
                    : QLatin1String(label) + QStringLiteral(" unknown");
    };
    return QStringList{watts ? words(watts, " W") : QStringLiteral("power unknown"),
                       volts ? words(volts, " V") : QStringLiteral("voltage unknown"),
                       amps ? words(amps, " A") : QStringLiteral("current unknown"),
                       labelled("name", name), labelled("manufacturer", manufacturer)}
        .join(QStringLiteral(", "));
}

QString authorityName(ChargeLimitAuthority authority) {
    switch (authority) {
    case ChargeLimitAuthority::kernel:
        return QStringLiteral("kernel");
    case ChargeLimitAuthority::upower:
        return QStringLiteral("upower");
    case ChargeLimitAuthority::none:
        break;
    }
    return QStringLiteral("none");
}

// "80 % (starts below 75 %)", "none (charges to 100 %)", "not supported".
QString chargeLimitWords(const ChargeLimitState& state) {
    if (!state.supported()) {
        return QStringLiteral("not supported");
    }
    const auto range = [&] {
        QString text = words(state.end, " %");
        if (state.start && state.end && *state.start < *state.end) {
            text += QStringLiteral(" (starts below %1 %)").arg(*state.start);
        }
        return text;
    };
    QString text;
    if (state.authority == ChargeLimitAuthority::upower) {
        text = state.enabled
                   ? range() + QStringLiteral(", set by UPower")
                   : QStringLiteral("off (UPower would keep ") + range() + QLatin1Char(')');
    } else {
        text = state.limiting() ? range() : QStringLiteral("none (charges to 100 %)");
    }
    if (!state.behaviour.isEmpty() && state.behaviour != QLatin1String("auto")) {
        text += QStringLiteral(", charging: ") + state.behaviour;
    }
    return text;
}

ChargeLimitState chargeLimitOf(const BatteryDataProvider& provider) {
    ChargeLimitControl* control = provider.chargeLimitControl();
    return control ? control->read() : ChargeLimitState();
}

} // namespace

BatteryStatusText::BatteryStatusText(const BatteryDataProvider& provider,
                                     const PreferenceSuite& storedDetails,
                                     BatteryWarningLevel warning)
    : provider_(provider)
    , storedDetails_(storedDetails)
    , warning_(warning) {}

QJsonObject BatteryStatusText::json() const {
    const BatteryData& data = provider_.data();
    const BatteryTime time = data.timeRemaining();
    namespace Keys = PreferenceKeys;
    const PreferenceSuite& stored = storedDetails_;
    const ChargeLimitState limit = chargeLimitOf(provider_);
    return QJsonObject{
        {QStringLiteral("chargingStatus"), caseName(data.chargingStatus())},
        {QStringLiteral("powerSource"), caseName(data.powerSource())},
        {QStringLiteral("health"), caseName(data.health())},
        {QStringLiteral("timeRemaining"),
         QJsonObject{{QStringLiteral("hours"), orNull(time.hours)},
                     {QStringLiteral("minutes"), orNull(time.minutes)}}},
        {QStringLiteral("timeRemainingQuality"), caseName(data.timeRemainingQuality())},
        {QStringLiteral("charge"), orNull(data.charge())},
        {QStringLiteral("chargeCycles"), orNull(data.chargeCycles())},
        {QStringLiteral("designCycles"), orNull(data.designCycles())},
        {QStringLiteral("rawMaxCapacity"), orNull(data.rawMaxCapacity())},
        {QStringLiteral("maxCapacity"), orNull(data.maxCapacity())},
        {QStringLiteral("adapterName"), orNull(data.adapterName())},
        {QStringLiteral("adapterManufacturer"), orNull(data.adapterManufacturer())},
        {QStringLiteral("adapterWatts"), orNull(data.adapterWatts())},
        {QStringLiteral("adapterVoltage"), orNull(data.adapterVoltage())},
        {QStringLiteral("adapterCurrent"), orNull(data.adapterCurrent())},
        {QStringLiteral("lifespan"), caseName(data.lifespan())},
        {QStringLiteral("connected"), provider_.batteryIOService().connected()},
        {QStringLiteral("warningLevel"), caseName(warning_)},
        {QStringLiteral("chargeLimit"),
         QJsonObject{{QStringLiteral("authority"), authorityName(limit.authority)},
                     {QStringLiteral("start"), orNull(limit.start)},
                     {QStringLiteral("end"), orNull(limit.end)},
                     {QStringLiteral("limiting"), limit.limiting()},
                     {QStringLiteral("behaviour"),
                      limit.behaviour.isEmpty() ? QJsonValue::Null : QJsonValue(limit.behaviour)}}},
        {QLatin1String(Keys::adapterNameStored.name), orNull(stored.read(Keys::adapterNameStored))},
        {QLatin1String(Keys::adapterManufacturerStored.name),
         orNull(stored.read(Keys::adapterManufacturerStored))},
        {QLatin1String(Keys::adapterWattsStored.name),
         orNull(stored.read(Keys::adapterWattsStored))},
        {QLatin1String(Keys::adapterVoltageStored.name),
         orNull(stored.read(Keys::adapterVoltageStored))},
        {QLatin1String(Keys::adapterCurrentStored.name),
         orNull(stored.read(Keys::adapterCurrentStored))},
    };
}

QString BatteryStatusText::plain() const {
    const BatteryData& data = provider_.data();
    namespace Keys = PreferenceKeys;
    const PreferenceSuite& stored = storedDetails_;
    QString text;
    QTextStream out(&text);
    out << "Battery: " << (provider_.batteryIOService().connected() ? "found" : "not found")
        << '\n';
    out << "Charge: " << words(data.charge(), "%") << '\n';
    out << "Charging status: " << caseName(data.chargingStatus()) << '\n';
    out << "Power source: " << caseName(data.powerSource()) << '\n';
    out << "Time remaining: " << data.hoursText() << ':' << data.minutesText() << " ("
        << caseName(data.timeRemainingQuality()) << ")\n";
    out << "Health: " << caseName(data.health()) << '\n';
    out << "Maximum capacity: " << words(data.maxCapacity(), "%") << '\n';
    out << "Charge cycles: " << words(data.chargeCycles())
        << ", design cycles: " << words(data.designCycles()) << '\n';
    out << "Lifespan: " << caseName(data.lifespan()) << '\n';
    out << "Warning: " << caseName(warning_) << '\n';
    out << "Full charge capacity: " << words(data.rawMaxCapacity(), " mAh") << '\n';
    out << "Charge limit: " << chargeLimitWords(chargeLimitOf(provider_)) << '\n';
    const std::optional<QString> adapter =
        adapterDetails(data.adapterWatts(), data.adapterVoltage(), data.adapterCurrent(),
                       data.adapterName(), data.adapterManufacturer());
    QString adapterState = QStringLiteral("unknown");
    if (adapter) {
        adapterState = *adapter;
    } else if (data.powerSource() == PowerSource::external) {
        adapterState = QStringLiteral("connected, no details");
    } else if (data.powerSource() == PowerSource::battery) {
        adapterState = QStringLiteral("not connected");
    }
    out << "Adapter: " << adapterState << '\n';
    const std::optional<QString> lastAdapter = adapterDetails(
        stored.read(Keys::adapterWattsStored), stored.read(Keys::adapterVoltageStored),
        stored.read(Keys::adapterCurrentStored), stored.read(Keys::adapterNameStored),
        stored.read(Keys::adapterManufacturerStored));
    out << "Last adapter: " << lastAdapter.value_or(QStringLiteral("none stored")) << '\n';
    out.flush();
    return text;
}
