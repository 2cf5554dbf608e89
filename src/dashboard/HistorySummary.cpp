/*
 * Turns recorded samples and monthly health figures into one-sentence summaries. The charge text
 * scans the samples for its first and last readings, then derives the stretches of charging and
 * the silences from the same list; the power text keeps running totals in a single pass. Both take
 * the samples to be in ascending time, since gaps, first and last are read from their order.
 * Values that were not recorded are skipped, and a list with none yields a "nothing recorded yet"
 * sentence.
 */
#include "HistorySummary.h"

#include "ChartColumns.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// A sample this recent is "now".
constexpr qint64 RECENT_S = 10 * 60;
// Charging spans told one by one; beyond, their count and the last.
constexpr qsizetype MOST_SPANS_TOLD = 3;

bool isCharging(const HistorySample& sample) {
    return sample.status == BatteryChargingStatus::charging ||
           sample.status == BatteryChargingStatus::finishingCharge;
}

QString spanText(HistorySpan span) {
    switch (span) {
    case HistorySpan::day:
        return HistorySummary::tr("the last 24 hours");
    case HistorySpan::week:
        return HistorySummary::tr("the last 7 days");
    case HistorySpan::month:
        return HistorySummary::tr("the last 30 days");
    }
    return {};
}

struct Stretch {
    qint64 from;
    qint64 to;
};

// The stretches of charging, each ended by a sample that does not charge or a silence.
QList<Stretch> chargingStretches(const QList<HistorySample>& samples) {
    // A stretch runs from its first to its last charging sample; the sample that ends it is not
    // part of it. Charging at 60 and 120, not at 180, and again at 240 gives 60 to 120 and 240 to
    // 240.
    QList<Stretch> stretches;
    std::optional<qint64> previous;
    for (const HistorySample& sample : samples) {
        const bool gap = previous && sample.time - *previous > ChartColumns::GAP_S;
        if (isCharging(sample)) {
            // The last stretch ends at the previous sample only if that sample was charging too;
            // otherwise a new stretch begins. Testing isEmpty() first also guards *previous, which
            // is unset at the first sample.
            if (stretches.isEmpty() || gap || stretches.last().to != *previous) {
                stretches.append({sample.time, sample.time});
            } else {
                stretches.last().to = sample.time;
            }
        }
        previous = sample.time;
    }
    return stretches;
}

// The silences longer than the charts bridge: the machine off or asleep, or Pellum not running.
QList<Stretch> silences(const QList<HistorySample>& samples) {
    QList<Stretch> found;
    for (qsizetype index = 1; index < samples.size(); ++index) {
        // Only silences between two samples count: the time before the first sample and after the
        // last is not reported. With fewer than two samples the loop does not run.
        if (samples[index].time - samples[index - 1].time > ChartColumns::GAP_S) {
            found.append({samples[index - 1].time, samples[index].time});
        }
    }
    return found;
}

} // namespace

QString HistorySummary::chargeName(HistorySpan span) {
    return tr("Charge over %1").arg(spanText(span));
}

QString HistorySummary::powerName(HistorySpan span) {
    return tr("Power over %1").arg(spanText(span));
}

QString HistorySummary::moment(qint64 time, HistorySpan span) {
    // Samples carry seconds since the epoch; the words use the machine's local time, with a
    // 24-hour clock whatever the locale.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time).toLocalTime();
    const QLocale locale;
    const QString clock = locale.toString(local.time(), QStringLiteral("HH:mm"));
    switch (span) {
    case HistorySpan::day:
        return clock;
    case HistorySpan::week:
        return locale.toString(local.date(), QStringLiteral("ddd")) + QLatin1Char(' ') + clock;
    case HistorySpan::month:
        return tr("%1, %2").arg(locale.toString(local.date(), QStringLiteral("MMM d")), clock);
    }
    return clock;
}

QString HistorySummary::percent(double value) {
    return tr("%1 %").arg(qRound(value));
}

QString HistorySummary::watts(double value) {
    return tr("%1 W").arg(value, 0, 'f', 1);
}

QString HistorySummary::charge(const QList<HistorySample>& samples, HistorySpan span, qint64 now) {
    const HistorySample* first = nullptr;
    const HistorySample* last = nullptr;
    // Samples without a charge are passed over here, though they still count below for the
    // charging stretches and the silences. The pointers refer into the caller's list, which stays
    // untouched while they are used.
    for (const HistorySample& sample : samples) {
        if (sample.charge) {
            first = first != nullptr ? first : &sample;
            last = &sample;
        }
    }
    if (first == nullptr) {
        return tr("%1: nothing recorded yet.").arg(chargeName(span));
    }
    // The last reading is "now" up to and including 10 minutes of age; an older one is given its
    // own time, so that a stale value is not passed off as the present one.
    const QString end =
        now - last->time <= RECENT_S
            ? tr("%1 now").arg(percent(double(*last->charge)))
            : tr("%1 at %2").arg(percent(double(*last->charge)), moment(last->time, span));
    // With a single reading both pointers meet, and the text is that one value rather than the
    // same value twice.
    QString text = first == last
                       ? end
                       : tr("%1 at %2, %3")
                             .arg(percent(double(*first->charge)), moment(first->time, span), end);
    const QList<Stretch> stretches = chargingStretches(samples);
    QStringList told;
    const auto tell = [&](const Stretch& stretch) {
        // Compares addresses, so tell must be handed an element of stretches itself; a copy would
        // not be recognised as the last. When the newest sample is charging and recent, the
        // stretch has no known end and reads "since 12:30" instead of "from 12:30 to 13:05".
        const bool goingOn = &stretch == &stretches.last() && isCharging(samples.last()) &&
                             now - stretch.to <= RECENT_S;
        return goingOn
                   ? tr("since %1").arg(moment(stretch.from, span))
                   : tr("from %1 to %2").arg(moment(stretch.from, span), moment(stretch.to, span));
    };
    if (stretches.isEmpty()) {
        text += tr("; not charging");
    } else if (stretches.size() <= MOST_SPANS_TOLD) {
        for (const Stretch& stretch : stretches) {
            told << tell(stretch);
        }
        text += tr("; charging %1").arg(told.join(tr(" and ")));
    } else {
        // The count fills %1 first, then the stretch's text fills %2. With four stretches only the
        // fourth is told in full.
        text += tr("; charging %1 times, the last %2")
                    .arg(stretches.size())
                    .arg(tell(stretches.last()));
    }
    // What the chart leaves blank, so that it is not taken for a steady line.
    const QList<Stretch> blanks = silences(samples);
    if (blanks.size() == 1) {
        text += tr("; no record from %1 to %2")
                    .arg(moment(blanks.first().from, span), moment(blanks.first().to, span));
    } else if (!blanks.isEmpty()) {
        // Among silences of equal length max_element returns the first, so the earliest is named.
        const Stretch longest = *std::max_element(
            blanks.cbegin(), blanks.cend(),
            [](const Stretch& a, const Stretch& b) { return a.to - a.from < b.to - b.from; });
        text += tr("; no record %1 times, the longest from %2 to %3")
                    .arg(blanks.size())
                    .arg(moment(longest.from, span), moment(longest.to, span));
    }
    return chargeName(span) + QStringLiteral(": ") + text + QLatin1Char('.');
}

// The current time goes unused: averages and peaks read the same however old they are. A negative
// reading counts as drawing from the battery and a positive one as charging; zero enters neither
// figure.
QString HistorySummary::power(const QList<HistorySample>& samples, HistorySpan span, qint64) {
    double drawn = 0;
    int drawing = 0;
    const HistorySample* peak = nullptr;
    std::optional<double> charging;
    for (const HistorySample& sample : samples) {
        if (!sample.powerMilliwatts) {
            continue;
        }
        // The sign has served to choose the branch, so the amount is kept positive: -8400 mW
        // becomes 8.4 W.
        const double watts = std::abs(double(*sample.powerMilliwatts)) / 1000.0;
        if (*sample.powerMilliwatts < 0) {
            drawn += watts;
            ++drawing;
            // The strict comparison keeps the earliest of equal peaks. The first drawing sample
            // always sets peak, so it is not null once drawing is above zero.
            if (peak == nullptr || watts > std::abs(double(*peak->powerMilliwatts)) / 1000.0) {
                peak = &sample;
            }
        } else if (*sample.powerMilliwatts > 0) {
            charging = std::max(charging.value_or(watts), watts);
        }
    }
    QStringList parts;
    if (drawing > 0) {
        // The average is per sample, not weighted by the time between them: -8000 and -10000 mW
        // give 9.0 W on average, at most 10.0 W.
        parts << tr("%1 on average on battery, at most %2 at %3")
                     .arg(watts(drawn / drawing),
                          watts(std::abs(double(*peak->powerMilliwatts)) / 1000.0),
                          moment(peak->time, span));
    }
    if (charging) {
        parts << tr("up to %1 while charging").arg(watts(*charging));
    }
    if (parts.isEmpty()) {
        return tr("%1: nothing recorded yet.").arg(powerName(span));
    }
    return powerName(span) + QStringLiteral(": ") + parts.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

QString HistorySummary::capacity(const QList<HealthMonth>& months) {
    QList<HealthMonth> known;
    std::optional<qint64> cycles;
    for (const HealthMonth& month : months) {
        if (month.maxCapacity) {
            known.append(month);
        }
        // Keeps the last count met, even from a month without a capacity, so the cycles can be
        // newer than the last capacity told.
        if (month.cycleCount) {
            cycles = month.cycleCount;
        }
    }
    const QString title = tr("Maximum capacity by month");
    if (known.isEmpty()) {
        return tr("%1: nothing recorded yet.").arg(title);
    }
    const QLocale locale;
    const auto told = [&](const HealthMonth& month) {
        return tr("%1 in %2")
            .arg(percent(double(*month.maxCapacity)),
                 locale.toString(month.month, QStringLiteral("MMMM yyyy")));
    };
    // Only the ends of the known months are told, the start and the present state, relying on the
    // list running from old to new.
    QString text = known.size() == 1
                       ? told(known.first())
                       : told(known.first()) + QStringLiteral(", ") + told(known.last());
    if (cycles) {
        text += *cycles == 1 ? tr("; 1 charge cycle") : tr("; %1 charge cycles").arg(*cycles);
    }
    return title + QStringLiteral(": ") + text + QLatin1Char('.');
}
