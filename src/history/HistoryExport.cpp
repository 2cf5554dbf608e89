/*
 * Turns recorded samples into text, with a table, a JSON and a CSV writer for charge samples and
 * again for health samples. The writers keep the order of the list they are given and share the
 * helpers at the top, which settle how times, units and missing values look. A missing number is
 * kept apart from zero: null in JSON, an empty cell in CSV, a question mark or a blank in the
 * tables. Each CSV header must be kept in step by hand with the values joined below it.
 */
#include "HistoryExport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QDateTime local(qint64 time) {
    return QDateTime::fromSecsSinceEpoch(time).toLocalTime();
}

// With the offset, so that a script reads the same moment whatever its own time zone.
QString isoTime(qint64 time) {
    // Qt writes no offset for a plain local time, so the moment is first tied to the offset in
    // force then: the epoch at one hour ahead reads 1970-01-01T01:00:00+01:00.
    const QDateTime moment = local(time);
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

// The key stays in the object with a null, so a script can tell an absent figure from 0.
template <typename Number> QJsonValue orNull(const std::optional<Number>& value) {
    return value ? QJsonValue(double(*value)) : QJsonValue(QJsonValue::Null);
}

std::optional<double> watts(const std::optional<qint64>& milliwatts) {
    // -12500 mW becomes -12.5 W; an absent power stays absent.
    return milliwatts ? std::optional(double(*milliwatts) / 1000.0) : std::nullopt;
}

QString powerSource(const std::optional<bool>& external) {
    // The first test asks whether there is a value and only the second reads it, since an optional
    // holding false still counts as present.
    return caseName(!external   ? PowerSource::unknown
                    : *external ? PowerSource::external
                                : PowerSource::battery);
}

QString number(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QString();
}

// Three decimals keep whole milliwatts: -12500 mW is written as -12.500.
QString number(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 3) : QString();
}

// A CSV text field: quoted when it holds a separator, a quote or a line break, and kept from
// reading as a formula in a spreadsheet (a serial comes from the battery's driver).
QString field(QString text) {
    if (text.startsWith(QLatin1Char('=')) || text.startsWith(QLatin1Char('+')) ||
        text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('@')) ||
        text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r'))) {
        // Done before the quoting, so the apostrophe ends up inside the quotes: =1,2 becomes
        // "'=1,2".
        text.prepend(QLatin1Char('\''));
    }
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    // Quotes inside are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QString HistoryExport::table(const QList<RecordedSample>& samples) {
    QString out = QStringLiteral("TIME                 CHARGE    POWER  STATUS           SOURCE    "
                                 "ADAPTER\n");
    for (const RecordedSample& recorded : samples) {
        const HistorySample& sample = recorded.sample;
        const std::optional<double> power = watts(sample.powerMilliwatts);
        const QString charge =
            sample.charge ? QStringLiteral("%1 %").arg(*sample.charge) : QStringLiteral("?");
        const QString flow =
            power ? QStringLiteral("%1 W").arg(*power, 0, 'f', 1) : QStringLiteral("?");
        // Blank rather than a question mark, as a sample taken on battery has no adapter to
        // report.
        const QString adapter =
            sample.adapterWatts ? QStringLiteral("%1 W").arg(*sample.adapterWatts) : QString();
        // A positive width aligns right, a negative one left. Each arg() fills the lowest marker
        // left, so the percent sign in a charge such as 85 % must not be followed directly by a
        // digit.
        const QString line =
            QStringLiteral("%1  %2  %3  %4  %5  %6")
                .arg(local(sample.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                .arg(charge, 5)
                .arg(flow, 7)
                .arg(caseName(sample.status), -15)
                .arg(powerSource(sample.externalPower), -8)
                .arg(adapter);
        // Trimming takes off the padding left when the adapter column is blank.
        out += line.trimmed() + QLatin1Char('\n');
    }
    return out;
}

QByteArray HistoryExport::json(const QList<RecordedSample>& samples) {
    QJsonArray list;
    for (const RecordedSample& recorded : samples) {
        const HistorySample& sample = recorded.sample;
        list.append(QJsonObject{
            {QStringLiteral("time"), isoTime(sample.time)},
            {QStringLiteral("battery"), recorded.battery},
            {QStringLiteral("charge"), orNull(sample.charge)},
            {QStringLiteral("power"), orNull(watts(sample.powerMilliwatts))},
            {QStringLiteral("chargingStatus"), caseName(sample.status)},
            {QStringLiteral("powerSource"), powerSource(sample.externalPower)},
            {QStringLiteral("adapterWatts"), orNull(sample.adapterWatts)},
        });
    }
    // An empty list gives [] and a line break, still valid JSON.
    return QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n';
}

QString HistoryExport::csv(const QList<RecordedSample>& samples) {
    QString out =
        QStringLiteral("time,battery,charge,power,chargingStatus,powerSource,adapterWatts\n");
    for (const RecordedSample& recorded : samples) {
        const HistorySample& sample = recorded.sample;
        // Of these values only the serial goes through field(): a discharging power would
        // otherwise get an apostrophe before its minus sign.
        out += QStringList{isoTime(sample.time),       field(recorded.battery),
                           number(sample.charge),      number(watts(sample.powerMilliwatts)),
                           caseName(sample.status),    powerSource(sample.externalPower),
                           number(sample.adapterWatts)}
                   .join(QLatin1Char(',')) +
               QLatin1Char('\n');
    }
    return out;
}

QString HistoryExport::table(const QList<RecordedHealth>& health) {
    QString out = QStringLiteral("DAY         MAX CAPACITY  FULL      DESIGN    CYCLES\n");
    for (const RecordedHealth& recorded : health) {
        const HealthSample& day = recorded.health;
        const auto mah = [](const std::optional<qint64>& value) {
            return value ? QStringLiteral("%1 mAh").arg(*value) : QStringLiteral("?");
        };
        // The widths 12 and 8 match the header, where two spaces part the columns; an overlong
        // value is not cut but shifts the rest of its line.
        out += QStringLiteral("%1  %2  %3  %4  %5")
                   .arg(day.day.toString(Qt::ISODate))
                   .arg(day.maxCapacity ? QStringLiteral("%1 %").arg(*day.maxCapacity)
                                        : QStringLiteral("?"),
                        -12)
                   .arg(mah(day.fullCapacity), -8)
                   .arg(mah(day.designCapacity), -8)
                   .arg(day.cycleCount ? QString::number(*day.cycleCount) : QStringLiteral("?"))
                   .trimmed() +
               QLatin1Char('\n');
    }
    return out;
}

QByteArray HistoryExport::json(const QList<RecordedHealth>& health) {
    QJsonArray list;
    for (const RecordedHealth& recorded : health) {
        const HealthSample& day = recorded.health;
        // The date is the calendar day the sample stands for; the time is the moment stored with
        // it, written with the local offset.
        list.append(QJsonObject{
            {QStringLiteral("date"), day.day.toString(Qt::ISODate)},
            {QStringLiteral("time"), isoTime(day.time)},
            {QStringLiteral("battery"), recorded.battery},
            {QStringLiteral("maxCapacity"), orNull(day.maxCapacity)},
            {QStringLiteral("rawMaxCapacity"), orNull(day.fullCapacity)},
            {QStringLiteral("designCapacity"), orNull(day.designCapacity)},
            {QStringLiteral("chargeCycles"), orNull(day.cycleCount)},
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n';
}

QString HistoryExport::csv(const QList<RecordedHealth>& health) {
    QString out = QStringLiteral(
        "date,time,battery,maxCapacity,rawMaxCapacity,designCapacity,chargeCycles\n");
    for (const RecordedHealth& recorded : health) {
        const HealthSample& day = recorded.health;
        // Values follow the header's order: maxCapacity is a percentage, the two capacities after
        // it are in mAh.
        out += QStringList{day.day.toString(Qt::ISODate), isoTime(day.time),
                           field(recorded.battery),       number(day.maxCapacity),
                           number(day.fullCapacity),      number(day.designCapacity),
                           number(day.cycleCount)}
                   .join(QLatin1Char(',')) +
               QLatin1Char('\n');
    }
    return out;
}
