#pragma once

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
