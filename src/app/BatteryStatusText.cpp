/*
 * Turns the battery model, the charge limit, the warning level and the stored adapter details into
 * one JSON object or into lines of plain text. Both forms read the same sources, but JSON keeps
 * the case names as they are and writes null for an absent value, while the plain form translates
 * its words and has wording for what is not known. The small helpers deal with absent values, so
 * that the two methods need not.
 */
#include "BatteryStatusText.h"

#include "BatteryDataProvider.h"
#include "ChargeLimitControl.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

#include <QJsonValue>
#include <QStringList>
#include <QTextStream>

namespace {

// The free functions here have no tr() of their own, so the context is named by hand. It must
// match the class name that Q_DECLARE_TR_FUNCTIONS uses, or the lookup misses and the English text
// comes back.
QString translated(const char* text) {
    return QCoreApplication::translate("BatteryStatusText", text);
}

// The model's case names, as the plain words show them.
[[maybe_unused]] constexpr const char* CASE_NAMES[] = {
    QT_TRANSLATE_NOOP("BatteryStatusText", "battery"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "charged"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "charging"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "discharging"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "estimated"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "external"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "finishingCharge"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "frozen"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "good"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "normal"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "real"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "reducedCycles"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "reducedMaxCap"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "reducedMaxCapAndCycles"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "service"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "unknown"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "none"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "low"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "critical"),
    QT_TRANSLATE_NOOP("BatteryStatusText", "action"),
};

// The case name is known only at run time, so the translation tools find it through CASE_NAMES: a
// case added to the model but not there stays untranslated here. The UTF-8 buffer is a temporary
// that lives until the call returns.
template <typename Case> QString caseWords(Case value) {
    return translated(caseName(value).toUtf8().constData());
}

// Floats as their shortest decimal form, so that 0.1f prints as 0.1.
QJsonValue number(float value) {
    // Widening 0.1f to double gives 0.10000000149. Seven significant digits print that as "0.1",
    // which parses back to the double 0.1; digits beyond the seventh are lost.
    return QString::number(value, 'g', 7).toDouble();
}

// An absent value becomes JSON null, so its key stays in the object. An empty string is a known
// value and stays an empty string.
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
        return translated("unknown");
    }
    // Strings take no unit. An empty one is shown as "(empty)", to tell it from an absent one,
    // which reads "unknown".
    if constexpr (std::is_same_v<Value, QString>) {
        return value->isEmpty() ? QCoreApplication::translate("BatteryStatusText", "(empty)")
                                : *value;
    } else {
        // Floats go through the double overload with its six significant digits and no trailing
        // zeros: 20.0f prints as "20", 3.25f as "3.25". The unit brings its own space if it wants
        // one.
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
    // One known detail is enough for the full list, and each keeps its place. With only 65 watts
    // known the result is "65 W, voltage unknown, current unknown, name unknown, manufacturer
    // unknown".
    return QStringList{
        watts ? words(watts, " W")
              : QCoreApplication::translate("BatteryStatusText", "power unknown"),
        volts ? words(volts, " V")
              : QCoreApplication::translate("BatteryStatusText", "voltage unknown"),
        amps ? words(amps, " A")
             : QCoreApplication::translate("BatteryStatusText", "current unknown"),
        name ? QCoreApplication::translate("BatteryStatusText", "name: %1").arg(words(name))
             : QCoreApplication::translate("BatteryStatusText", "name unknown"),
        manufacturer ? QCoreApplication::translate("BatteryStatusText", "manufacturer: %1")
                           .arg(words(manufacturer))
                     : QCoreApplication::translate("BatteryStatusText", "manufacturer unknown")}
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
        return QCoreApplication::translate("BatteryStatusText", "not supported");
    }
    // The start is mentioned only when it lies below the end: 75 and 80 give "80 % (starts below
    // 75 %)", 80 and 80 just "80 %". An absent end reads "unknown".
    const auto range = [&] {
        QString text = words(state.end, " %");
        if (state.start && state.end && *state.start < *state.end) {
            text += QCoreApplication::translate("BatteryStatusText", " (starts below %1 %)")
                        .arg(*state.start);
        }
        return text;
    };
    QString text;
    // With UPower the enabled flag decides, and the range is shown even while the limit is off.
    // Otherwise limiting() decides, and the range is left out when nothing is limited.
    if (state.authority == ChargeLimitAuthority::upower) {
        text =
            state.enabled
                ? QCoreApplication::translate("BatteryStatusText", "%1, set by UPower").arg(range())
                : QCoreApplication::translate("BatteryStatusText", "off (UPower would keep %1)")
                      .arg(range());
    } else {
        text = state.limiting()
                   ? range()
                   : QCoreApplication::translate("BatteryStatusText", "none (charges to 100 %)");
    }
    // An empty or "auto" behaviour adds nothing. Another is appended as it is, untranslated: "80
    // %, charging: inhibit-charge". arg() works on the added piece alone, so percent signs already
    // in the text are not taken for placeholders.
    if (!state.behaviour.isEmpty() && state.behaviour != QLatin1String("auto")) {
        text +=
            QCoreApplication::translate("BatteryStatusText", ", charging: %1").arg(state.behaviour);
    }
    return text;
}

ChargeLimitState chargeLimitOf(const BatteryDataProvider& provider) {
    ChargeLimitControl* control = provider.chargeLimitControl();
    return control ? control->read() : ChargeLimitState();
}

} // namespace

// Keeps references to the provider and the suite, so both must outlive this object, and reads
// neither yet. The warning level is a copy: a later change does not show.
BatteryStatusText::BatteryStatusText(const BatteryDataProvider& provider,
                                     const PreferenceSuite& storedDetails,
                                     BatteryWarningLevel warning)
    : provider_(provider)
    , storedDetails_(storedDetails)
    , warning_(warning) {}

// The stored adapter details take their JSON keys from the preference keys' names, so renaming a
// preference changes the output that scripts read. QJsonObject sorts its keys, so the order
// written here is not the order printed.
QJsonObject BatteryStatusText::json() const {
    const BatteryData& data = provider_.data();
    const BatteryTime time = data.timeRemaining();
    namespace Keys = PreferenceKeys;
    const PreferenceSuite& stored = storedDetails_;
    // Read once, so that all fields of chargeLimit come from the same state. An empty behaviour
    // becomes null there, while "auto" is passed on, unlike in the plain words.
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
    const auto line = [&out](const QString& label, const QString& value) {
        out << label << ": " << value << '\n';
    };
    line(tr("Battery"), provider_.batteryIOService().connected() ? tr("found") : tr("not found"));
    line(tr("Charge"), words(data.charge(), "%"));
    line(tr("Charging status"), caseWords(data.chargingStatus()));
    line(tr("Power source"), caseWords(data.powerSource()));
    line(tr("Time remaining"), data.hoursText() + QLatin1Char(':') + data.minutesText() +
                                   QStringLiteral(" (") + caseWords(data.timeRemainingQuality()) +
                                   QLatin1Char(')'));
    line(tr("Health"), caseWords(data.health()));
    line(tr("Maximum capacity"), words(data.maxCapacity(), "%"));
    line(tr("Charge cycles"),
         tr("%1, design cycles: %2").arg(words(data.chargeCycles()), words(data.designCycles())));
    line(tr("Lifespan"), caseWords(data.lifespan()));
    line(tr("Warning"), caseWords(warning_));
    line(tr("Full charge capacity"), words(data.rawMaxCapacity(), " mAh"));
    line(tr("Charge limit"), chargeLimitWords(chargeLimitOf(provider_)));
    const std::optional<QString> adapter =
        adapterDetails(data.adapterWatts(), data.adapterVoltage(), data.adapterCurrent(),
                       data.adapterName(), data.adapterManufacturer());
    // Known details win whatever the power source says. Without them, external power reads
    // "connected, no details", battery power "not connected", and any other source stays
    // "unknown".
    QString adapterState = tr("unknown");
    if (adapter) {
        adapterState = *adapter;
    } else if (data.powerSource() == PowerSource::external) {
        adapterState = tr("connected, no details");
    } else if (data.powerSource() == PowerSource::battery) {
        adapterState = tr("not connected");
    }
    line(tr("Adapter"), adapterState);
    // Taken from the preference suite, not from the model, so it can name an adapter while the
    // line above says "not connected".
    const std::optional<QString> lastAdapter = adapterDetails(
        stored.read(Keys::adapterWattsStored), stored.read(Keys::adapterVoltageStored),
        stored.read(Keys::adapterCurrentStored), stored.read(Keys::adapterNameStored),
        stored.read(Keys::adapterManufacturerStored));
    line(tr("Last adapter"), lastAdapter.value_or(tr("none stored")));
    // The stream is destroyed only after the return value is taken, so whatever it still holds
    // goes into the string first.
    out.flush();
    return text;
}
