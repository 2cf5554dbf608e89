#pragma once

#include <QString>
#include <QtGlobal>

// How far back the history section looks.
enum class HistorySpan { day, week, month };

inline constexpr qint64 spanSeconds(HistorySpan span) {
    switch (span) {
    case HistorySpan::day:
        return 24 * 3600;
    case HistorySpan::week:
        return 7 * 24 * 3600;
    case HistorySpan::month:
        return 30 * 24 * 3600;
    }
    return 24 * 3600;
}

// The span as the preferences keep it, and back; a value not known reads as the day.
inline QString spanRawValue(HistorySpan span) {
    switch (span) {
    case HistorySpan::day:
        break;
    case HistorySpan::week:
        return QStringLiteral("week");
    case HistorySpan::month:
        return QStringLiteral("month");
    }
    return QStringLiteral("day");
}

inline HistorySpan spanFromRawValue(const QString& value) {
    if (value == QLatin1String("week")) {
        return HistorySpan::week;
    }
    if (value == QLatin1String("month")) {
        return HistorySpan::month;
    }
    return HistorySpan::day;
}
